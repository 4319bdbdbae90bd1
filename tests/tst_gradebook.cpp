// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"
#include "gradebook.h"
#include "grading_fixtures.h"
#include "same_program.h"
#include "similarity.h"
#include "student_ids.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// A course: many exercises over a class of student folders, names kept
// out of shared reports, and programs handed in twice.
class TestGradebook : public QObject, private TempFiles {
    Q_OBJECT

private slots:
    void sameProgramForm_data();
    void sameProgramForm();
    void similarPrograms_data();
    void similarPrograms();
    void studentIdFaults_data();
    void studentIdFaults();
    void renamedPaths_data();
    void renamedPaths();
    void course();
    void progressCountsRuns();
    void classFolder();
    void studentFiles_data();
    void studentFiles();
    void folderNamesNotUtf8();
};

void TestGradebook::sameProgramForm_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    const QString adder = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END\n");
    QTest::newRow("comments, blanks, case")
        << adder << QStringLiteral("# mine\n\n  1 deb  0 2 3 # take\r\n2 Inc 1 1\n\n3 end") << true;
    QTest::newRow("renumbered in order")
        << adder << QStringLiteral("1 DEB 0 20 30\n20 INC 1 1\n30 END\n") << true;
    QTest::newRow("leading zeros")
        << adder << QStringLiteral("01 DEB 00 2 3\n2 INC 1 01\n3 END\n") << true;
    QTest::newRow("another register")
        << adder << QStringLiteral("1 DEB 0 2 3\n2 INC 2 1\n3 END\n") << false;
    QTest::newRow("another jump") << adder << QStringLiteral("1 DEB 0 2 3\n2 INC 1 2\n3 END\n")
                                  << false;
    QTest::newRow("no line 1 to start at")
        << adder << QStringLiteral("10 DEB 0 20 30\n20 INC 1 10\n30 END\n") << false;
    QTest::newRow("lines in another order")
        << adder << QStringLiteral("2 INC 1 1\n1 DEB 0 2 3\n3 END\n") << false;
    // Texts that are not valid programs still get a form, and two of them compare by their cleaned
    // text.
    QTest::newRow("faulty texts alike")
        << QStringLiteral("1 DEB 0 2\n") << QStringLiteral("# x\n1 deb 0 2\n") << true;
}

void TestGradebook::sameProgramForm() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Only the forms' equality is checked, not what either form holds.
    QCOMPARE(grading::sameProgramForm(a) == grading::sameProgramForm(b), same);
}

void TestGradebook::similarPrograms_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // An expected value of 0 also covers copies that are identical after canonicalising.
    QTest::addColumn<int>("edits"); // -1: not listed
    // Both programs use registers besides 0 and 1: moveVia5 uses register 5, eleven uses registers
    // 2 to 5.
    const QString moveVia5 =
        QStringLiteral("1 DEB 0 2 3\n2 INC 5 1\n3 DEB 5 4 5\n4 INC 1 3\n5 END\n");
    const QString eleven =
        QStringLiteral("1 DEB 2 1 2\n2 DEB 3 2 3\n3 DEB 0 4 5\n4 INC 4 3\n5 DEB 4 6 7\n6 INC 1 5\n"
                       "7 DEB 1 8 9\n8 INC 5 7\n9 DEB 5 10 11\n10 INC 1 9\n11 END\n");
    // Register 5 becomes 7 everywhere; since neither is in the fixed mask the canonical forms
    // match.
    QTest::newRow("a free register renamed")
        << moveVia5 << QStringLiteral("1 DEB 0 2 3\n2 INC 7 1\n3 DEB 7 4 5\n4 INC 1 3\n5 END\n")
        << 0;
    QTest::newRow("blocks reordered, the DEB's exits swapped with their targets")
        << moveVia5 << QStringLiteral("1 DEB 0 4 2\n2 DEB 5 3 5\n3 INC 1 2\n4 INC 5 1\n5 END\n")
        << 0;
    QTest::newRow("lines that never run added")
        << moveVia5 << moveVia5 + QStringLiteral("6 INC 3 7\n7 DEB 1 6 5\n") << 0;
    QTest::newRow("all of these at once")
        << moveVia5
        << QStringLiteral("1 DEB 0 40 20\n20 DEB 9 30 50\n30 INC 1 20\n40 INC 9 1\n50 END\n"
                          "60 INC 9 60\n")
        << 0;
    QTest::newRow("one instruction of eleven changed")
        << eleven
        << QString(eleven).replace(QStringLiteral("10 INC 1 9"), QStringLiteral("10 INC 0 9")) << 1;
    // Register 1 is fixed, so using it in place of 5 is not a renaming and the programs differ
    // beyond the limit.
    QTest::newRow("a register the exercise reads is not free")
        << moveVia5 << QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 DEB 1 4 5\n4 INC 1 3\n5 END\n")
        << -1;
    QTest::newRow("honest: straight into r1")
        << moveVia5 << QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END\n") << -1;
    QTest::newRow("honest: eleven lines, three apart")
        << eleven
        << QStringLiteral("1 DEB 2 1 2\n2 DEB 3 2 3\n3 DEB 0 4 5\n4 INC 4 3\n5 DEB 4 6 7\n"
                          "6 INC 1 5\n7 DEB 1 8 11\n8 INC 5 7\n11 END\n")
        << -1;
}

// Copies disguised by renaming, reordering and dead lines are the same up to
// renaming, a near copy is within its edits, and different solutions are
// not listed, with the registers the exercise reads (r0, r1) kept apart.
void TestGradebook::similarPrograms() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, edits);
    // Registers 0 and 1 keep their numbers in the canonical form; every other register may be
    // renumbered.
    const grading::RegisterMask fixed = grading::maskOf(0) | grading::maskOf(1);
    const QStringList ca = grading::canonicalProgram(grading::sameProgramForm(a), fixed);
    const QStringList cb = grading::canonicalProgram(grading::sameProgramForm(b), fixed);
    // The limit is a percentage of the longer program, truncated by integer division, so short
    // programs can get a limit of 0.
    const int64_t limit =
        int64_t(std::max(ca.size(), cb.size())) * grading::DefaultSimilarPercent / 100;
    // Equal forms give 0 without computing a distance; a zero limit forces limit + 1 so any
    // difference counts as beyond it; otherwise the distance is computed with the limit passed in.
    const int64_t d = ca == cb ? 0 : limit == 0 ? limit + 1 : grading::editDistance(ca, cb, limit);
    // Anything above the limit is reported as -1, matching the rows' meaning of not listed.
    QCOMPARE(d <= limit ? int(d) : -1, edits);
}

void TestGradebook::studentIdFaults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    // Each expected fault is the text after the file's path, starting with the line number; an
    // empty fault means the file is accepted.
    QTest::newRow("no header") << QByteArray("anna,1\n")
                               << QStringLiteral(":1: the first line must be 'folder,id'");
    QTest::newRow("three fields") << QByteArray("folder,id\nanna,1,2\n")
                                  << QStringLiteral(":2: a row holds a folder and an id");
    QTest::newRow("folder twice") << QByteArray("folder,id\nanna,1\n\nanna,2\n")
                                  << QStringLiteral(":4: the folder 'anna' is given twice");
    QTest::newRow("id twice") << QByteArray("folder,id\nanna,1\nben,1\n")
                              << QStringLiteral(":3: the id '1' is given twice");
    QTest::newRow("id naming a folder below")
        << QByteArray("folder,id\nanna,../x\n")
        << QStringLiteral(":2: a folder and an id are names without '/' or control characters");
    QTest::newRow("id with an escape sequence")
        << QByteArray("folder,id\nanna,s\x1B[31m1\n")
        << QStringLiteral(":2: a folder and an id are names without '/' or control characters");
    QTest::newRow("empty id")
        << QByteArray("folder,id\nanna,\n")
        << QStringLiteral(":2: a folder and an id are names without '/' or control characters");
    // A UTF-8 byte order mark, CRLF endings and quoted fields holding a comma and doubled quotes
    // must all be accepted, giving folder "ann, a" and id s "1".
    QTest::newRow("none") << QByteArray("\xEF\xBB\xBF"
                                        "folder,id\r\n\"ann, a\",\"s \"\"1\"\"\"\r\n")
                          << QString();
}

void TestGradebook::studentIdFaults() {
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    const QString file = write(QStringLiteral("ids.csv"), text);
    const grading::StudentIds ids = grading::readStudentIds(file);
    // Faults are reported with the file's path in front.
    QCOMPARE(ids.fault, fault.isEmpty() ? QString() : file + fault);
    QVERIFY(!ids.unreadable);
    // On any fault no ids are kept at all, not even the rows before it.
    if (fault.isEmpty())
        QCOMPARE(ids.byFolder.value(QStringLiteral("ann, a")), QStringLiteral("s \"1\""));
    else
        QVERIFY(ids.byFolder.isEmpty());
}

void TestGradebook::renamedPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("renamed");
    // Renaming replaces the student's folder, or a file's stem, directly under the class folder
    // with the id, keeping the rest of the path and the extension's case.
    QTest::newRow("a student's folder") << "class/anna/add.plm"
                                        << "class" << QStringLiteral("class/s1/add.plm");
    QTest::newRow("folder given with a slash")
        << "class/anna/sub/add.plm"
        << "class/" << QStringLiteral("class/s1/sub/add.plm");
    QTest::newRow("a student's file") << "./class/anna.plm"
                                      << "./class" << QStringLiteral("./class/s1.plm");
    QTest::newRow("a student's file, its extension in capitals")
        << "class/anna.PLM"
        << "class" << QStringLiteral("class/s1.PLM");
    // Paths outside the class folder, and names that only begin with a student's folder name, are
    // left as they are.
    QTest::newRow("another folder") << "other/anna/add.plm"
                                    << "class" << QStringLiteral("other/anna/add.plm");
    QTest::newRow("a name without an id") << "class/annabel/add.plm"
                                          << "class" << QStringLiteral("class/annabel/add.plm");
}

void TestGradebook::renamedPaths() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, renamed);
    grading::StudentIds ids;
    ids.byFolder.insert(QStringLiteral("anna"), QStringLiteral("s1"));
    QCOMPARE(ids.renamed(path, folder), renamed);
    // missing lists a path only when it lies under the folder yet was not renamed: the row with
    // the longer name is the only one that starts with the folder and stays unchanged.
    QCOMPARE(ids.missing({path}, {folder}).isEmpty(), renamed != path || !path.startsWith(folder));
}

// Three students, two exercises: one file not handed in, one handed in as
// another's program; names replaced by ids everywhere.
void TestGradebook::course() {
    const std::vector<grading::Exercise> exercises{
        exerciseAt(Fixtures + QStringLiteral("/addition.toml")),
        exerciseAt(Fixtures + QStringLiteral("/double.toml"))};
    const QString classFolder = Fixtures + QStringLiteral("/course");
    grading::StudentIds ids;
    // Each id is the folder name upper-cased behind "id-", so a leaked name would show in lower
    // case.
    for (const char* name : {"anna", "ben", "chris"})
        ids.byFolder.insert(QString::fromLatin1(name),
                            QStringLiteral("id-") + QString::fromLatin1(name).toUpper());
    grading::GradebookSettings settings;
    // Two threads are used; the totals checked below must come out the same.
    settings.threads = 2;
    settings.ids = &ids;
    const auto checked = grading::checkGradebook(
        exercises, classFolder, grading::findStudents(classFolder).students, settings);
    QVERIFY(checked.book);
    const grading::Gradebook& book = *checked.book;
    QCOMPARE(book.stems, (QStringList{QStringLiteral("addition"), QStringLiteral("double")}));
    QCOMPARE(book.students, (QStringList{QStringLiteral("id-ANNA"), QStringLiteral("id-BEN"),
                                         QStringLiteral("id-CHRIS")}));
    // rows is indexed by exercise, then student; -1 marks the third student's second exercise as
    // not submitted, and fileOf still names where it was expected, under the id.
    QCOMPARE(book.rows[1][2], -1);
    QCOMPARE(book.fileOf(1, 2), classFolder + QStringLiteral("/id-CHRIS/double.plm"));
    QCOMPARE(book.total(0), 11.0);
    QCOMPARE(book.total(1), 6.04);
    QCOMPARE(book.total(2), 4.0);
    QCOMPARE(book.maxTotal(), 11.0);
    // The third student's addition program is reported as the same as the first student's, naming
    // both by id.
    QCOMPARE(book.sameAs(2), QStringLiteral("addition: id-ANNA"));
    QVERIFY(!book.allPass());
    // Every report format, the terminal one included, must hold no folder name.
    for (const QByteArray& report :
         {grading::gradebookCsvReport(book), grading::gradebookJsonReport(book),
          grading::gradebookJunitReport(book), grading::gradebookTerminalReport(book, false)})
        for (const char* name : {"anna", "ben", "chris"})
            QVERIFY2(!report.contains(name), name);
}

// The progress counts each exercise's runs, the model solution's and every
// file's, of the course's all, and ends with them all done.
void TestGradebook::progressCountsRuns() {
    const std::vector<grading::Exercise> exercises{
        exerciseAt(Fixtures + QStringLiteral("/addition.toml")),
        exerciseAt(Fixtures + QStringLiteral("/double.toml"))};
    const QString classFolder = Fixtures + QStringLiteral("/course");
    QList<QPair<int64_t, int64_t>> seen;
    grading::GradebookSettings settings;
    settings.threads = 2;
    // Every progress call is kept, in order, for the checks below.
    settings.progress = [&seen](int64_t done, int64_t total) { seen.append({done, total}); };
    const auto checked = grading::checkGradebook(
        exercises, classFolder, grading::findStudents(classFolder).students, settings);
    QVERIFY(checked.book);
    int64_t runs = 0;
    // Each exercise runs every case once for the model solution and once per submission: 3 cases
    // and 2 submissions make 9 runs.
    for (const grading::Results& r : checked.book->exercises)
        runs += r.cases.size() * int64_t(1 + r.submissions.size());
    QVERIFY(!seen.isEmpty());
    int64_t last = 0;
    for (const auto& [done, total] : seen) {
        QCOMPARE(total, runs);
        // Done never goes back, never passes the total, and the total never changes.
        QVERIFY(done >= last && done <= total);
        last = done;
    }
    // The last call reports every run as done.
    QCOMPARE(last, runs);
}

void TestGradebook::studentFiles_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("graded");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("warning");
    // Each row puts files in one student's folder: which file is graded, which are listed as found
    // but ungraded, and one warning expected among all.
    QTest::newRow("stem in capitals")
        << QStringList{"Addition.plm"} << "Addition.plm" << QStringList() << QString();
    QTest::newRow("extension in capitals")
        << QStringList{"addition.PLM"} << "addition.PLM" << QStringList() << QString();
    // Two names matching the exercise differ only in case: neither is graded, and both are listed
    // with the upper-case name first.
    QTest::newRow("two for one exercise")
        << QStringList{"addition.plm", "Addition.PLM"} << QString()
        << QStringList{"Addition.PLM", "addition.plm"}
        << "anna: 2 files for exercise addition (Addition.PLM, addition.plm); none was graded";
    QTest::newRow("a draft beside")
        << QStringList{"addition.plm", "draft.plm"} << "addition.plm" << QStringList{"draft.plm"}
        << "anna/draft.plm: not graded: named after no exercise";
    QTest::newRow("in a sub-folder")
        << QStringList{"week1/addition.plm"} << QString() << QStringList{"week1/addition.plm"}
        << "anna/week1/addition.plm: not graded: in a sub-folder";
    // The file beginning "._" and the sub-folder's copy are both left out of found; only the
    // warning for the top-level one is checked.
    QTest::newRow("from a Mac archive")
        << QStringList{"addition.plm", "._addition.plm", "__MACOSX/._addition.plm"}
        << "addition.plm" << QStringList()
        << "anna/._addition.plm: not checked: an AppleDouble file of a Mac archive";
}

// Every file in a student's folder is graded for an exercise or named, on
// standard error and where the reports say the exercise was not submitted.
void TestGradebook::studentFiles() {
    QFETCH(QStringList, files);
    QFETCH(QString, graded);
    QFETCH(QStringList, found);
    QFETCH(QString, warning);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Each row gets its own class folder named after its data tag, so rows see none of each
    // other's files.
    const QString classFolder = dir_.filePath(tag);
    for (const QString& f : files) {
        QDir(classFolder).mkpath(QFileInfo(QStringLiteral("anna/") + f).path());
        // Every file holds the same one-line program, so only the names decide what is graded.
        write(tag + QStringLiteral("/anna/") + f, "1 END\n");
    }
    const auto checked =
        grading::checkGradebook({exerciseAt(Fixtures + QStringLiteral("/addition.toml"))},
                                classFolder, {QStringLiteral("anna")}, {});
    QVERIFY(checked.book);
    const grading::Gradebook& book = *checked.book;
    // A row of 0 or more means a file was graded for the exercise.
    QCOMPARE(book.rows[0][0] >= 0, !graded.isEmpty());
    if (!graded.isEmpty())
        QCOMPARE(book.exercises[0].submissions[0].file,
                 classFolder + QStringLiteral("/anna/") + graded);
    QCOMPARE(book.found[0], found);
    if (graded.isEmpty())
        QCOMPARE(book.missing(0),
                 QStringLiteral("not submitted; found ") + found.join(QStringLiteral(", ")));
    // Warnings name files by their full path; an empty expected warning means there must be none.
    const QString expected = classFolder + u'/' + warning;
    QVERIFY2(warning.isEmpty() ? book.warnings.isEmpty() : book.warnings.contains(expected),
             qPrintable(book.warnings.join(u'\n')));
}

// Hidden folders, the archive folder and a loose file are not students; the three are reported as
// skipped, the file last, and students come out sorted.
void TestGradebook::classFolder() {
    QDir(dir_.path()).mkpath(QStringLiteral("class/ben"));
    QDir(dir_.path()).mkpath(QStringLiteral("class/anna"));
    QDir(dir_.path()).mkpath(QStringLiteral("class/.git"));
    QDir(dir_.path()).mkpath(QStringLiteral("class/__MACOSX/anna"));
    write(QStringLiteral("class/notes.plm"), "1 END\n");
    const grading::ClassFolder found =
        grading::findStudents(dir_.filePath(QStringLiteral("class")));
    QCOMPARE(found.students, (QStringList{QStringLiteral("anna"), QStringLiteral("ben")}));
    QCOMPARE(found.skipped.size(), 3);
    QVERIFY(
        found.skipped.last().endsWith(QStringLiteral("class/notes.plm: not a student's folder")));
    QVERIFY(found.fault.isEmpty());
    // A folder with no student folders gives a fault instead of an empty class.
    QDir(dir_.path()).mkpath(QStringLiteral("empty"));
    QVERIFY(grading::findStudents(dir_.filePath(QStringLiteral("empty")))
                .fault.endsWith(QStringLiteral("no student folders in this folder")));
}

// A student's folder and an exercise named in Latin-1 by an old zip tool are
// graded like any other, and every name reads the same in the messages and
// the reports.
void TestGradebook::folderNamesNotUtf8() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("zip/anna")));
    // A file whose name holds an escape byte, which a message must not print raw.
    write(QStringLiteral("zip/notes\x1B.txt"), "");
    const QByteArray raw = QFile::encodeName(dir_.filePath(QStringLiteral("zip")));
    // ::mkdir takes the bytes as they are, so the folder name is not turned into UTF-8 first.
    QCOMPARE(::mkdir(raw + "/J\xF6rg", 0700), 0);
    QFile right(Fixtures + QStringLiteral("/class/right.plm"));
    QVERIFY(right.open(QIODevice::ReadOnly));
    // The file name is written as raw bytes too, holding a program copied from the fixtures.
    FILE* file = std::fopen(raw + "/J\xF6rg/sum\xE9.plm", "w");
    QVERIFY(file);
    std::fputs(right.readAll().constData(), file);
    std::fclose(file);

    // The class folder is turned into a QString the same way the grader will meet the names.
    const QString classFolder = pelmora::fileNameFromBytes(raw);
    const grading::ClassFolder found = grading::findStudents(classFolder);
    // The name built from raw bytes sorts before the plain one.
    QCOMPARE(found.students,
             (QStringList{pelmora::fileNameFromBytes("J\xF6rg"), QStringLiteral("anna")}));
    // The control byte appears in the message as backslash-x text.
    QCOMPARE(found.skipped,
             QStringList{classFolder + QStringLiteral("/notes\\x1B.txt: not a student's folder")});
    QFile addition(Fixtures + QStringLiteral("/addition.toml"));
    QVERIFY(addition.open(QIODevice::ReadOnly));
    // The exercise's name comes from bytes, while its text is the addition exercise with the
    // fixtures folder as base.
    const auto sum = grading::readExerciseText(pelmora::fileNameFromBytes("sum\xE9.toml"),
                                               addition.readAll(), Fixtures);
    QVERIFY(sum.exercise);
    const auto checked = grading::checkGradebook({*sum.exercise}, classFolder, found.students, {});
    QVERIFY(checked.book);
    const grading::Gradebook& book = *checked.book;
    // In the book each undecodable byte reads as backslash-x text, the same in students, stems and
    // file paths.
    QCOMPARE(book.students, (QStringList{QStringLiteral("J\\xF6rg"), QStringLiteral("anna")}));
    // The copied program scores full marks, matching maxTotal.
    QCOMPARE(book.score(0, 0), book.maxTotal());
    QCOMPARE(book.rows[0][1], -1);
    QCOMPARE(book.stems, QStringList{QStringLiteral("sum\\xE9")});
    QCOMPARE(book.fileOf(0, 1), classFolder + QStringLiteral("/anna/sum\\xE9.plm"));
    // The CSV row starts after a CRLF with the escaped name.
    QVERIFY(QString::fromUtf8(grading::gradebookCsvReport(book)).contains(u"\r\nJ\\xF6rg,"));
    // QTemporaryDir removes files by names it can decode.
    QCOMPARE(::unlink(raw + "/J\xF6rg/sum\xE9.plm"), 0);
    // The folder is removed after its file, as rmdir needs it empty.
    QCOMPARE(::rmdir(raw + "/J\xF6rg"), 0);
}

QTEST_GUILESS_MAIN(TestGradebook)
#include "tst_gradebook.moc"
