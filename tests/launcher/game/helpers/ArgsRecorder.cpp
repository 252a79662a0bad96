// Stands in for the game client: writes the arguments it was given to the file that
// ORV_RECORD_FILE names, each followed by a NUL byte, so that empty arguments stay visible.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const char *recordFile = std::getenv("ORV_RECORD_FILE");
    if (!recordFile)
        return 2;
    const std::string temporaryFile = std::string(recordFile) + ".part";
    FILE *out = std::fopen(temporaryFile.c_str(), "wb");
    if (!out)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::char_traits<char>::length(argv[i]) + 1, out);
    std::fclose(out);
    // Appears complete or not at all for the reader.
    return std::rename(temporaryFile.c_str(), recordFile) == 0 ? 0 : 4;
}
