// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_named_files.h"
#include "file_names.h"
#include "file_saving.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// chmod sets the permissions exactly, whatever the umask did to the file fopen created.
void put(const QByteArray& path, const QByteArray& bytes, mode_t mode) {
    FILE* f = std::fopen(path.constData(), "wb");
    QVERIFY(f);
    std::fputs(bytes.constData(), f);
    std::fclose(f);
    QCOMPARE(::chmod(path.constData(), mode), 0);
}

// The names in folder, by their bytes, sorted.
QList<QByteArray> entries(const QByteArray& folder) {
    // "." and ".." are skipped, and the names are sorted so the result does not depend on
    // readdir's order. A folder that cannot be opened gives an empty list.
    QList<QByteArray> names;
    if (DIR* d = opendir(folder.constData())) {
        while (const dirent* e = readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                names << QByteArray(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t permissions(const QByteArray& path) {
    struct stat info {};
    // Only the permission bits are kept; 0 if stat fails.
    return stat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

mode_t newFilePermissions() {
    // umask can only be read by setting it, so it is set to 0 and put back at once. A new file
    // gets 0666 less the mask.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

// A file saved whole: the new bytes in place under the same name, or the
// old file as it was.
class TestFileSaving : public QObject {
    Q_OBJECT

private slots:
    void replacesWhole_data();
    void replacesWhole();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
};

void TestFileSaving::replacesWhole_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<int>("mode");       // the old file's permissions
    QTest::addColumn<bool>("throughLink");
    // Mode 0 is not used for a new file, since no old file is made.
    QTest::newRow("new file") << QByteArray("prog.plm") << QByteArray() << 0 << false;
    QTest::newRow("permissions kept")
        << QByteArray("prog.plm") << QByteArray("old") << 0640 << false;
    QTest::newRow("name not UTF-8")
        << QByteArray("Jos\xE9.plm") << QByteArray("old") << 0604 << false;
    // link.plm points to prog.plm by a relative name.
    QTest::newRow("through a link") << QByteArray("prog.plm") << QByteArray("old") << 0600 << true;
}

void TestFileSaving::replacesWhole() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, old);
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray target = folder + '/' + name;
    if (!old.isEmpty())
        put(target, old, mode_t(mode));
    const QByteArray link = folder + "/link.plm";
    QVERIFY(!throughLink || ::symlink(name.constData(), link.constData()) == 0);

    QString reason;
    QVERIFY2(pelmora::saveWhole(pelmora::fileNameFromBytes(throughLink ? link : target), "1 END\n",
                                reason),
             qPrintable(reason));

    QCOMPARE(contentsByBytes(target), QByteArray("1 END\n"));
    // A new file takes the umask's permissions; a replaced one keeps its old mode, such as 0640.
    QCOMPARE(permissions(target), old.isEmpty() ? newFilePermissions() : mode_t(mode));
    QList<QByteArray> expected{name};
    if (throughLink)
        expected << "link.plm";
    std::sort(expected.begin(), expected.end());
    // Only the saved file, and the link if there is one, are left; no other file remains in the
    // folder.
    QCOMPARE(entries(folder), expected);
    struct stat info {};
    // Saving through the link writes the target and leaves the link itself a link.
    QVERIFY(!throughLink || (lstat(link.constData(), &info) == 0 && S_ISLNK(info.st_mode)));
    // QTemporaryDir cannot remove what it cannot name.
    QVERIFY(::unlink(target.constData()) == 0);
}

void TestFileSaving::failureKeepsOldFile_data() {
    // Each row names what to save to and the system's reason for refusing it.
    QTest::addColumn<QByteArray>("name"); // under the temporary folder, which holds prog.plm
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder")
        << QByteArray("none/prog.plm") << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QByteArray("folder") << QStringLiteral("Is a directory");
    QTest::newRow("read-only file")
        << QByteArray("locked.plm") << QStringLiteral("Permission denied");
}

void TestFileSaving::failureKeepsOldFile() {
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    put(folder + "/prog.plm", "old", 0644);
    put(folder + "/locked.plm", "old", 0444);
    QCOMPARE(::mkdir((folder + "/folder").constData(), 0700), 0);
    // A user who can write a 0444 file, such as root, cannot produce this failure, so the row is
    // skipped.
    if (name == "locked.plm" && access((folder + '/' + name).constData(), W_OK) == 0)
        QSKIP("permissions do not stop this user from writing");

    QString reason;
    QVERIFY(!pelmora::saveWhole(pelmora::fileNameFromBytes(folder + '/' + name), "new", reason));

    QTEST(reason, "reason");
    // A failed save leaves no extra file behind, keeps the old contents, and puts nothing in the
    // folder it was pointed at.
    QCOMPARE(entries(folder), (QList<QByteArray>{"folder", "locked.plm", "prog.plm"}));
    QCOMPARE(contentsByBytes(folder + "/locked.plm"), QByteArray("old"));
    QCOMPARE(entries(folder + "/folder"), QList<QByteArray>());
}

QTEST_GUILESS_MAIN(TestFileSaving)
#include "tst_file_saving.moc"
