// A process that waits to be ended, for the process-ending tests. It ends by itself after a
// minute so that a failed test leaves nothing running.
#include <chrono>
#include <thread>

int main()
{
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
