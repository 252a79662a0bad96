// Decompression of whole frames under a caller's limit (manifests).

#include "Compression.h"

#include <QTest>

#include <zstd.h>

#include <sys/resource.h>

using namespace orv::dl;

namespace {

// Builds 20000 JSON-like entries of the same shape. The repetitive text compresses well, and its
// length is the limit every row of decompressBounded_data is measured against.
std::string sampleText()
{
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "{\"path\":\"data/file" + std::to_string(i) + ".bin\",\"size\":" + std::to_string(i * 7) + "},";
    return text;
}

// Compresses text into one zstd frame in a single ZSTD_compress2 call, which is enough because the
// buffer is sized by ZSTD_compressBound. declareSize switches ZSTD_c_contentSizeFlag, so the
// header either carries the decompressed size or leaves it out, and the decoder is tested both
// ways.
std::string frame(const std::string &text, bool declareSize)
{
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, declareSize ? 1 : 0);
    std::string out(ZSTD_compressBound(text.size()), '\0');
    const size_t written = ZSTD_compress2(context.get(), out.data(), out.size(), text.data(), text.size());
    // On a compression error the result is empty, and decompressBounded stops at its
    // QVERIFY(!input.empty()) instead of feeding a meaningless input.
    out.resize(ZSTD_isError(written) ? 0 : written);
    return out;
}

// A frame that declares 500 MiB in its header and holds one empty raw block.
std::string lyingFrame()
{
    const unsigned char bytes[] = {0x28, 0xb5, 0x2f, 0xfd,  // magic
                                   0xa0,                    // single segment, 4-byte content size
                                   0x00, 0x00, 0x40, 0x1f,  // 500 MiB
                                   0x01, 0x00, 0x00};       // last block, raw, empty
    return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux. It never falls, so a
// difference of two readings is how far the high-water mark rose in between.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class CompressionTest : public QObject
{
    Q_OBJECT

private slots:
    // kind picks the input: 0 is the intact frame, 1 the frame cut short, 2 two frames back to
    // back, 3 filler bytes, 4 nothing, and 5 and 6 fixed byte strings. A limit equal to the sample
    // length is accepted and one byte less is refused, so a result exactly at the limit passes.
    void decompressBounded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("declareSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("accepted");
        const qint64 size = qint64(sampleText().size());
        QTest::newRow("declared size") << 0 << true << size << true;
        QTest::newRow("declared size over the limit") << 0 << true << size - 1 << false;
        QTest::newRow("size not declared") << 0 << false << size << true;
        QTest::newRow("size not declared, over the limit") << 0 << false << size - 1 << false;
        QTest::newRow("truncated, size not declared") << 1 << false << size << false;
        QTest::newRow("truncated, declared size") << 1 << true << size << false;
        // Two concatenated frames decode to twice the text, so the limit is doubled for the row to
        // be acceptable.
        QTest::newRow("two frames") << 2 << false << size * 2 << true;
        QTest::newRow("garbage") << 3 << false << size << false;
        QTest::newRow("empty") << 4 << false << size << false;
        // A damaged frame of zstd's 0.7 format, which the streaming decoder read as empty.
        QTest::newRow("frame of an old format") << 5 << false << size << false;
        // A compressed block of no bytes, which the streaming decoder read as empty.
        QTest::newRow("empty compressed block") << 6 << false << size << false;
    }

    // Starts from an intact frame of the sample, then replaces or edits it according to kind.
    // expected tracks what a correct decoder must produce.
    void decompressBounded()
    {
        QFETCH(int, kind);
        QFETCH(bool, declareSize);
        QFETCH(qint64, limit);
        QFETCH(bool, accepted);
        const std::string text = sampleText();
        std::string input = frame(text, declareSize);
        QVERIFY(!input.empty());
        std::string expected = text;
        switch (kind) {
        // Dropping the last 5 bytes ends the input before the frame does, whether or not the
        // header declares the size.
        case 1: input.resize(input.size() - 5); break;
        case 2:
            input += frame(text, declareSize);
            expected += text;
            break;
        case 3: input = std::string(200, 'x'); break;
        case 4: input.clear(); break;
        case 5: input = std::string("\x27\xb5\x2f\xfd\x01\x00\x00\x00\x00\x00", 10); break;
        case 6: input = std::string("\x28\xb5\x2f\xfd\x00\x00\x05\x00\x00", 9); break;
        }
        std::string out;
        // Only the boolean result is compared for every row; the output's content is checked just
        // for accepted rows.
        QCOMPARE(Compression::decompressBounded(reinterpret_cast<const uint8_t *>(input.data()), input.size(),
                                                size_t(limit), out),
                 accepted);
        if (accepted)
            QVERIFY(out == expected);
    }

    // The header declares 500 MiB, under the 512 MiB limit, so the limit cannot refuse the frame.
    // The frame must be refused for lack of data, and peak memory may grow by less than 64 MiB,
    // which shows the declared size is not reserved up front.
    void declaredSizeIsNotAllocatedBeforeTheDataBacksIt()
    {
        const std::string input = lyingFrame();
        const long before = peakResidentKiB();
        std::string out;
        QVERIFY(!Compression::decompressBounded(reinterpret_cast<const uint8_t *>(input.data()), input.size(),
                                                512u * 1024 * 1024, out));
        // Because ru_maxrss is a peak, this catches an allocation made and freed inside the call.
        const long grownKiB = peakResidentKiB() - before;
        QVERIFY2(grownKiB < 64 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(grownKiB)));
        QVERIFY(out.empty());
    }
};

QTEST_GUILESS_MAIN(CompressionTest)
#include "Compression_test.moc"
