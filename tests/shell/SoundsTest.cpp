/*
 * Reads the header of each named sound from the Qt resources and checks that it describes a 16-bit
 * PCM WAVE file that has samples. The parameterised test runs once for each sound name.
 */
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// What the sound players of every platform read: a RIFF WAVE file of 16-bit PCM samples.
struct WaveFormat
{
    bool isWave = false;
    quint16 encoding = 0; // 1: PCM
    quint16 bitsPerSample = 0;
    quint32 sampleBytes = 0;
};

// A file that can't be opened or is shorter than 44 bytes gives the default WaveFormat, whose
// false isWave fails the test.
WaveFormat formatOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(44);
    if (header.size() < 44)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    // These offsets fit the plain 44-byte header: a 16-byte fmt chunk with the data chunk right
    // after it. Bytes 4 to 7, the RIFF size, are not compared.
    return {header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt ",
            qFromLittleEndian<quint16>(bytes + 20), qFromLittleEndian<quint16>(bytes + 34),
            qFromLittleEndian<quint32>(bytes + 40)};
}

class SoundsTest : public ::testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(SoundsTest, IsMadeAtBuildTimeAsA16BitPcmWave)
{
    const WaveFormat format = formatOf(QStringLiteral(":/sounds/%1.wav").arg(GetParam()));
    EXPECT_TRUE(format.isWave);
    EXPECT_EQ(format.encoding, 1);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_GT(format.sampleBytes, 0u);
}

INSTANTIATE_TEST_SUITE_P(TheAppsSounds, SoundsTest,
                         ::testing::Values("click", "splash", "whistle", "music"),
                         [](const auto &info) { return std::string(info.param); });
