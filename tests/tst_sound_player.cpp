// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp3_decoder.h"
#include "resource_folders.h"
#include "sound_loader.h"
#include "sound_player.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <limits>

using panel::Pcm;

// Qt Test class covering MP3 decoding, the sound player and the sound library loader. The tone
// files are made once in initTestCase and kept in dir_ for every later slot to use.
class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesTone_data();
    void decodesTone();
    void decodesBytesAsFile();
    void undecodableGivesNothing_data();
    void undecodableGivesNothing();
    void playNeverFails_data();
    void playNeverFails();
    void loaderFindsLibrary_data();
    void loaderFindsLibrary();

private:
    // Makes name.mp3 in the temporary folder: a 440 Hz tone of the given
    // length; false when the tools are missing or fail.
    bool makeTone(const QString& name, int rate, int channels, const QString& seconds);
    // Resolves a name inside the temporary folder. Every file the tests make or write goes through
    // here, so all of them are removed with dir_.
    QString path(const QString& name) const { return dir_.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes);

    // Lives as long as the test object, so the tones made in initTestCase stay on disk for every
    // slot and go away when the run ends.
    QTemporaryDir dir_;
    // Set only by initTestCase. Slots that need generated tones skip when it is false instead of
    // failing.
    bool toolsFound_ = false;
};

// Two steps: sox writes a WAV sine, then lame encodes it to an MP3 beside it. The && stops after a
// failed sox, so lame runs only on a WAV that sox finished with exit status 0; QProcess::execute
// gives a negative value when a program cannot start or crashes.
bool TestSoundPlayer::makeTone(const QString& name, int rate, int channels,
                               const QString& seconds) {
    const QString wav = path(name + ".wav");
    return QProcess::execute("sox",
                             {"-n", "-r", QString::number(rate), "-c", QString::number(channels),
                              wav, "synth", seconds, "sine", "440"}) == 0 &&
           QProcess::execute("lame", {"--quiet", wav, path(name + ".mp3")}) == 0;
}

// A failing QVERIFY or QCOMPARE here records the failure and leaves only this helper; the caller
// keeps running after it.
void TestSoundPlayer::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Both tools are looked up on PATH first. If either is missing, no tone is made, toolsFound_ stays
// false and the tone-based slots skip.
void TestSoundPlayer::initTestCase() {
    QVERIFY(dir_.isValid());
    toolsFound_ = !QStandardPaths::findExecutable("sox").isEmpty() &&
                  !QStandardPaths::findExecutable("lame").isEmpty();
    if (!toolsFound_)
        return;
    // 44100 Hz for 0.1 s is 4410 frames; 22050 Hz for 0.25 s is 5512.5, which decodesTone expects
    // as 5512 frames.
    QVERIFY(makeTone("mono", 44100, 1, "0.1"));
    QVERIFY(makeTone("stereo", 22050, 2, "0.25"));
}

void TestSoundPlayer::decodesTone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");

    // The encoder's padding is trimmed: exactly the samples that went in.
    QTest::newRow("mono 44.1 kHz") << "mono.mp3" << 44100 << 1 << 4410;
    QTest::newRow("stereo 22.05 kHz") << "stereo.mp3" << 22050 << 2 << 5512;
}

void TestSoundPlayer::decodesTone() {
    if (!toolsFound_)
        QSKIP("sox or lame is not installed");
    QFETCH(QString, name);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);

    const Pcm pcm = panel::decodeMp3File(path(name));
    QCOMPARE(pcm.sampleRate, rate);
    QCOMPARE(pcm.channels, channels);
    QCOMPARE(pcm.frameCount(), frames);
    // Samples are interleaved 16-bit values, so the byte count is frames × channels × 2; for the
    // stereo tone that is 5512 × 2 × 2 = 22048 bytes.
    QCOMPARE(pcm.samples.size(), qsizetype(frames) * channels * 2);

    // A tone, not silence: the loudest sample is near sox's full scale.
    const auto* samples = reinterpret_cast<const int16_t*>(pcm.samples.constData());
    int peak = 0;
    for (qsizetype i = 0; i < pcm.samples.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    // The peak is printed on failure, so a quiet decode shows how far it fell below 20000.
    QVERIFY2(peak > 20000, qPrintable(QString::number(peak)));
}

// The in-memory decoder and the file decoder must give the same rate, channel count and every
// sample byte for the same stereo file.
void TestSoundPlayer::decodesBytesAsFile() {
    if (!toolsFound_)
        QSKIP("sox or lame is not installed");
    QFile file(path("stereo.mp3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Pcm fromBytes = panel::decodeMp3(file.readAll());
    const Pcm fromFile = panel::decodeMp3File(path("stereo.mp3"));
    QCOMPARE(fromBytes.sampleRate, fromFile.sampleRate);
    QCOMPARE(fromBytes.channels, fromFile.channels);
    QCOMPARE(fromBytes.samples, fromFile.samples);
}

void TestSoundPlayer::undecodableGivesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // 8192 zero bytes are overwritten with 2048 random 32-bit words from a fixed seed, so every
    // run feeds the decoder the same noise.
    QByteArray noise(8192, '\0');
    QRandomGenerator random(4);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);

    // A null QByteArray marks the row that writes no file. QByteArray("") is empty but not null,
    // so the empty row still writes a zero-length file.
    QTest::newRow("missing file") << "absent.mp3" << QByteArray();
    QTest::newRow("empty file") << "empty.mp3" << QByteArray("");
    // The repeated program text gives 16 × 100 = 1600 bytes of input that is not audio.
    QTest::newRow("text") << "text.mp3" << QByteArray("1 INC 0 2\n2 END\n").repeated(100);
    QTest::newRow("noise") << "noise.mp3" << noise;
    QTest::newRow("all bits set") << "ones.mp3" << QByteArray(4096, '\xff');
    // The length 10 is given explicitly because the literal holds NUL bytes that would otherwise
    // end it early.
    QTest::newRow("bare tag header")
        << "tag.mp3" << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x7f", 10);
}

void TestSoundPlayer::undecodableGivesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Only the missing-file row skips this, so decodeMp3File is handed a path that does not exist.
    if (!bytes.isNull())
        writeFile(name, bytes);

    // Every kind of bad input must give the same empty Pcm: no samples, zero channels, zero
    // frames. decodeMp3 on the raw bytes, even a null array, must also give nothing.
    const Pcm fromFile = panel::decodeMp3File(path(name));
    QVERIFY(fromFile.isEmpty());
    QCOMPARE(fromFile.channels, 0);
    QCOMPARE(fromFile.frameCount(), 0);
    QVERIFY(panel::decodeMp3(bytes).isEmpty());
}

void TestSoundPlayer::playNeverFails_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("sound1");

    // Rows: a null folder name, a path never created, the temporary folder with no sound files,
    // and that folder holding sound0 to sound3 with sound1 damaged.
    QTest::newRow("no folder") << QString() << QByteArray();
    QTest::newRow("missing folder") << path("nowhere") << QByteArray();
    QTest::newRow("folder without sounds") << dir_.path() << QByteArray();
    QTest::newRow("sounds, one damaged") << dir_.path() << QByteArray("not a sound");
}

void TestSoundPlayer::playNeverFails() {
    QFETCH(QString, folder);
    QFETCH(QByteArray, sound1);
    // Only the last row carries bytes. Its sound1 decides whether sound files are copied in, which
    // needs the mono tone and so the tools.
    const bool withSounds = !sound1.isNull();
    if (withSounds) {
        if (!toolsFound_)
            QSKIP("sox or lame is not installed");
        for (const char* name : {"sound0.mp3", "sound2.mp3", "sound3.mp3"}) {
            // QFile::copy fails when the target exists, so any copy left by an earlier run is
            // removed first.
            QFile::remove(path(name));
            QVERIFY(QFile::copy(path("mono.mp3"), path(name)));
        }
        writeFile("sound1.mp3", sound1);
    }

    // Each index from 0 to 3, a repeat, a return to 0, and the out-of-range values -1, 4 and both
    // int32_t limits. play must take all of them without crashing.
    const QList<int32_t> requests = {0,
                                     1,
                                     2,
                                     3,
                                     3,
                                     0,
                                     -1,
                                     4,
                                     std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};
    {
        // The empty callback drops the folders' messages. The block scopes the folders and the
        // player, so the player is destroyed before the sound files are deleted below.
        panel::ResourceFolders resources({folder}, [](const QString&) {});
        panel::SoundPlayer player(resources);
        // The first requests load the sounds and may meet the audio system's
        // one complaint about a missing device; later requests stay quiet.
        for (const int32_t t : requests)
            player.play(t);
        // From here any warning Qt logs fails the test, so the 200 repeated plays must stay
        // silent.
        QTest::failOnWarning(QRegularExpression(".*"));
        for (int round = 0; round < 20; ++round) {
            for (const int32_t t : requests)
                player.play(t);
        }
        // Runs the event loop for 50 ms while the player is still alive, so work it queued is
        // processed before destruction.
        QTest::qWait(50);
    }
    if (withSounds) {
        // QVERIFY on each remove proves all four files were there. Removing them also leaves the
        // folder without sounds again.
        for (const char* name : {"sound0.mp3", "sound1.mp3", "sound2.mp3", "sound3.mp3"})
            QVERIFY(QFile::remove(path(name)));
    }
}

void TestSoundPlayer::loaderFindsLibrary_data() {
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<bool>("loads");

    // The second row puts a missing path before the built library, so loading has to go on past a
    // path that fails. The other rows give no usable library and must not load.
    const QString built = QStringLiteral(PELMORA_SOUND_LIBRARY_PATH);
    QTest::newRow("the built library") << QStringList{built} << true;
    QTest::newRow("missing, then the built one") << QStringList{path("nowhere.so"), built} << true;
    QTest::newRow("no library") << QStringList{path("nowhere.so")} << false;
    QTest::newRow("not a library") << QStringList{path("fake.so")} << false;
    QTest::newRow("none listed") << QStringList{} << false;
}

void TestSoundPlayer::loaderFindsLibrary() {
    QFETCH(QStringList, libraries);
    QFETCH(bool, loads);
    // Rewritten on every row; only the "not a library" row lists it.
    writeFile("fake.so", "not a library");

    panel::SoundLoader loader(
        std::make_shared<panel::ResourceFolders>(QStringList{dir_.path()}, [](const QString&) {}),
        libraries);
    // Constructing the loader must not load anything. After the plays, which include the
    // out-of-range 4 and -1, loaded() must be true only when a listed path holds the real library.
    QVERIFY(!loader.loaded());
    for (const int32_t t : {0, 1, 3, 4, -1})
        loader.play(t);
    QCOMPARE(loader.loaded(), loads);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"
