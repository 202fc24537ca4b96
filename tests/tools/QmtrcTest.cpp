// The resource compiler on what a screen author and a translator might hand in: base templates and the
// string table, a language's Qt Linguist file and own templates. What it builds, what it refuses (with
// the language, template or string and text named), and that it reads texts exactly as lupdate does.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A label whose text has markup, quotes and a line break, a role that is no text, and a button whose
// text has a disambiguation.
const QByteArray kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Dialog5</class><widget class="QWidget" name="dialog5"><layout class="QVBoxLayout" name="page">
<item><widget class="QLabel" name="id1033"><property name="text"><string>&lt;b&gt;Stop&lt;/b&gt; &amp; "go"
next line</string></property><property name="role" stdset="0"><string notr="true">title</string></property></widget></item>
<item><widget class="QPushButton" name="id1034"><property name="text"><string comment="leave">Back</string></property></widget></item>
</layout></widget></ui>
)";

// The label's text in kTemplate with its entities resolved. The two must be changed together,
// since the Linguist fixture looks the label up by this text.
const QString kMarkup = QStringLiteral("<b>Stop</b> & \"go\"\nnext line");
const QString kMarkupGerman = QStringLiteral("<b>Halt</b> & „los“\nnächste Zeile");

// In this raw string the escapes stay as a backslash and a letter, so qmtrc has to resolve them as
// a C++ compiler would. The table holds two live entries, 7 and 8, and two inside comments that
// must not be counted. Entry 7 is split over two literals, and entry 8 has a character outside
// ASCII.
const QByteArray kStringTable = R"(// The string table.
#include <QtGlobal>
const char* const kStrings[][2] = {
    //: A note for the translator.
    QT_TRANSLATE_NOOP3("StringTable", "Two\nlines, \"quoted\", \\ <b>bold</b>\t"
                                      "joined", "7"),
    /* QT_TRANSLATE_NOOP3("StringTable", "left out", "9"), */
    // QT_TRANSLATE_NOOP3("StringTable", "left out", "10"),
    QT_TRANSLATE_NOOP3("StringTable", "Zurück", "8"),
};
)";

// What entry 7 means once its escapes are resolved and its two literals joined.
const QString kString7 = QStringLiteral("Two\nlines, \"quoted\", \\ <b>bold</b>\tjoined");
const QString kString7German = QStringLiteral("Zwei\nZeilen, \"zitiert\", \\ <b>fett</b>\tverbunden");

// One entry of a Linguist file. The context, source and disambiguation together identify the text.
// For a string table entry the disambiguation is its ID, such as "7"; for a template text it is
// the comment attribute.
struct Message {
    QString context;
    QString source;
    QString disambiguation;
    QString translation;
    QString type; // the translation's state; empty when finished
};

// A finished translation for each translatable text of the base files. The order matters:
// germanWith and germanWithout address entries by position, with 0 the label, 1 "Back", 2 string 7
// and 3 string 8. A new entry belongs at the end, or the refusal cases would change the wrong
// text.
const QList<Message> kGerman = {
    {"Dialog5", kMarkup, "", kMarkupGerman, ""},
    {"Dialog5", "Back", "leave", "Zurück", ""},
    {"StringTable", kString7, "7", kString7German, ""},
    {"StringTable", "Zurück", "8", "Zurück", ""},
};

// A Qt Linguist file as lupdate writes it.
QByteArray linguistFile(const QList<Message>& messages) {
    QString out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                  "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n";
    // Each message is wrapped in a context element of its own, so the fixture has two for Dialog5.
    // The reader must therefore accept a context name that comes up more than once.
    for (const Message& m : messages) {
        // Source and translation are escaped, as they hold markup and quotes. The context and
        // disambiguation go in as they are, so fixtures must keep them free of markup characters.
        out += "<context>\n    <name>" + m.context + "</name>\n    <message>\n        <source>" +
               m.source.toHtmlEscaped() + "</source>\n";
        if (!m.disambiguation.isEmpty())
            out += "        <comment>" + m.disambiguation + "</comment>\n";
        // A finished translation has no type attribute at all; any other state is written out, for
        // example type="unfinished".
        out += "        <translation" + (m.type.isEmpty() ? QString() : " type=\"" + m.type + "\"") + ">" +
               m.translation.toHtmlEscaped() + "</translation>\n    </message>\n</context>\n";
    }
    return (out + "</TS>\n").toUtf8();
}

// Returns the German messages with one replaced. The index must be that of an existing entry, 0 to
// 3.
QList<Message> germanWith(int index, const Message& changed) {
    QList<Message> messages = kGerman;
    messages[index] = changed;
    return messages;
}

// Leaves out the entries at the given positions and keeps the rest in order. An index beyond the
// list matches nothing and so drops nothing.
QList<Message> germanWithout(std::initializer_list<int> indexes) {
    QList<Message> messages;
    for (int i = 0; i < kGerman.size(); ++i)
        if (std::find(indexes.begin(), indexes.end(), i) == indexes.end())
            messages << kGerman[i];
    return messages;
}

using Files = QList<std::pair<QString, QByteArray>>;

// The paths are relative to the temporary directory that run() makes the working directory. The
// base folder and the output name are not here, because run() appends them.
const QStringList kGermanOptions = {"--language", "DE_",         "--translations",
                                    "DE_/DE_.ts", "--templates", "DE_"};

Files baseFiles() {
    return {{"base/5.ui", kTemplate}, {"base/strings.cpp", kStringTable}};
}

// The base files and a Linguist file with the given messages. By default it is complete, so a test
// that expects success needs no argument.
Files germanFiles(const QList<Message>& messages = kGerman) {
    return baseFiles() << std::pair<QString, QByteArray>{"DE_/DE_.ts", linguistFile(messages)};
}

// What one run of qmtrc left behind. run() fills it by position, so the order of the fields must
// match its return statement. A status of -1 stands for a process that did not exit normally.
struct Outcome {
    int status = -1;
    QString err;
    QByteArray source;
    bool sourceLeft = false;

    // The bytes of a generated item ("template_5", "string_7"), without the terminator.
    QByteArray item(const QString& name) const {
        // Finds the array by its declaration in the generated C source and takes what lies between
        // the braces. The name goes into the pattern unescaped, so it must be a plain identifier.
        // If there is no such array, the match is empty and so is the result.
        const QRegularExpression array("static const unsigned char " + name + "\\[\\] = \\{([^}]*)\\};");
        const auto match = array.match(QString::fromUtf8(source));
        QByteArray bytes;
        // The numbers are read as decimal; toInt would turn a hexadecimal one into 0. Empty parts
        // are skipped, so a comma after the last number does no harm.
        for (const QString& number : match.captured(1).split(u',', Qt::SkipEmptyParts))
            bytes += char(number.trimmed().toInt());
        // Drops the last byte without looking at it, which relies on each array ending in a
        // terminator. An array that was not found stays empty.
        return bytes.chopped(bytes.isEmpty() ? 0 : 1);
    }
    QString text(const QString& name) const { return QString::fromUtf8(item(name)); }
};

// Files are written in list order and opening one truncates it, so a later entry with the same
// name replaces an earlier one. The fixtures depend on this: appending another "base/5.ui" to
// baseFiles() swaps the template.
void writeFiles(const QTemporaryDir& dir, const Files& files) {
    for (const auto& [name, bytes] : files) {
        // Creates "base" or "DE_" from the file's own path; opening a file does not create its
        // folder.
        QDir(dir.path()).mkpath(QFileInfo(name).path());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << name.toStdString();
    }
}

// Runs qmtrc in `dir` on base/ with `options`, writing out.c.
Outcome run(const QTemporaryDir& dir, const QStringList& options) {
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(QMTRC), QStringList(options) << "base"
                                                        << "out.c");
    p.waitForFinished(60000);
    QFile source(dir.filePath("out.c"));
    // Noted separately from the contents, so that an empty out.c can be told from none at all.
    const bool left = source.exists() && source.open(QIODevice::ReadOnly);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()), left ? source.readAll() : QByteArray(), left};
}

// The options for a fixture: German where it has German files, else the source language.
QStringList optionsFor(const Files& files) {
    // True if the name of at least one file starts with the given text.
    const auto has = [&](const QString& start) {
        return std::any_of(files.begin(), files.end(),
                           [&](const auto& file) { return file.first.startsWith(start); });
    };
    // Asked first, because the wider test for "DE_/" below also holds for the Linguist file. Own
    // templates without a Linguist file are compiled without the translations option, so their
    // texts need no translation.
    if (has("DE_/DE_.ts"))
        return kGermanOptions;
    return has("DE_/") ? QStringList{"--language", "DE_", "--templates", "DE_"}
                       : QStringList{"--language", "EN_"};
}

// Runs qmtrc on the files in a fresh directory, which is removed on return. The outcome holds the
// output's bytes, so it stays usable afterwards.
Outcome compile(const Files& files, const QStringList& options) {
    QTemporaryDir dir;
    writeFiles(dir, files);
    return run(dir, options);
}

// The texts of a template's <string> elements, in order.
QStringList templateTexts(const QByteArray& form) {
    QStringList texts;
    QXmlStreamReader xml(form);
    // atEnd is also true after a parse error, so the loop ends on broken input and the check below
    // reports it. Texts marked notr are collected too, which is why "title" appears in the
    // expected lists.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"string")
            texts << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

TEST(Qmtrc, TheSourceLanguageKeepsTheBaseTemplatesAndResolvesTheStringTable) {
    const Outcome ok = compile(baseFiles(), {"--language", "EN_"});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    // Compared byte for byte: for the source language the template must come through without being
    // parsed and written anew.
    EXPECT_EQ(ok.item("template_5"), kTemplate);
    EXPECT_EQ(ok.text("string_7"), kString7) << "escapes resolved, adjacent literals joined";
    EXPECT_EQ(ok.text("string_8"), QStringLiteral("Zurück"));
    // One template and two strings. With the entries inside comments counted, the string total
    // would be 4.
    EXPECT_TRUE(ok.source.contains("1u, templates, 2u, strings")) << "entries in comments are left out";
}

TEST(Qmtrc, ATranslatedLanguageTakesEveryTextFromItsLinguistFile) {
    const Outcome ok = compile(germanFiles(), kGermanOptions);
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    // The label and the button are translated, while "title" is marked notr and must come through
    // as it was.
    EXPECT_EQ(templateTexts(ok.item("template_5")), QStringList({kMarkupGerman, "title", "Zurück"}));
    EXPECT_TRUE(ok.item("template_5").contains("name=\"id1034\""));
    // This is the telling check for strings, since the translation of string 8 is the same as its
    // source text.
    EXPECT_EQ(ok.text("string_7"), kString7German);
    EXPECT_EQ(ok.text("string_8"), QStringLiteral("Zurück"));
}

TEST(Qmtrc, ALanguagesOwnTemplateReplacesTheBaseOne) {
    // The language's own template differs from the base in its layout class alone, so that one
    // word shows which of the two was compiled.
    QByteArray own = kTemplate;
    own.replace("QVBoxLayout", "QHBoxLayout");
    QByteArray other = kTemplate;
    // The replacement is case-sensitive, so the class name and the object name each need one. The
    // texts stay those of Dialog5, which leaves the context as the sole thing to tell them apart.
    other.replace("Dialog5", "Dialog6").replace("dialog5", "dialog6");
    const Outcome ok = compile(germanFiles() << std::pair<QString, QByteArray>{"base/6.ui", other}
                                             << std::pair<QString, QByteArray>{"DE_/5.ui", own},
                               kGermanOptions);
    ASSERT_NE(ok.status, 0) << "Dialog6's texts are not translated";
    EXPECT_TRUE(ok.err.contains("DE_: template 6 (Dialog6): DE_.ts has no translation of \"Back\""))
        << ok.err.toStdString();
    // Template 5 comes from DE_/5.ui here and its texts are looked up under Dialog5, where all are
    // translated. The faults must therefore concern template 6 alone.
    EXPECT_FALSE(ok.err.contains("template 5")) << ok.err.toStdString();

    QList<Message> messages = kGerman;
    // The same source text now has a translation in two contexts. A lookup that ignored the
    // context would give one of the two templates the other's text.
    messages << Message{"Dialog6", kMarkup, "", "Sechs", ""}
             << Message{"Dialog6", "Back", "leave", "Zurück", ""};
    const Outcome both = compile(germanFiles(messages) << std::pair<QString, QByteArray>{"base/6.ui", other}
                                                       << std::pair<QString, QByteArray>{"DE_/5.ui", own},
                                 kGermanOptions);
    ASSERT_EQ(both.status, 0) << both.err.toStdString();
    EXPECT_TRUE(both.item("template_5").contains("QHBoxLayout"));
    EXPECT_EQ(templateTexts(both.item("template_5")), QStringList({kMarkupGerman, "title", "Zurück"}));
    EXPECT_TRUE(both.item("template_6").contains("QVBoxLayout"));
    EXPECT_EQ(templateTexts(both.item("template_6")), QStringList({"Sechs", "title", "Zurück"}));
}

TEST(Qmtrc, ALanguageWithoutAFinishedTranslationOfAUsedTextIsRefused) {
    // Each case spoils one entry of a complete file. The first ones make the lookup miss: by
    // absence, by a lost disambiguation, by another context. The next find the entry but in a
    // state that does not count as finished, and a translation marked unfinished is refused even
    // when it has text. In the messages, "vanished" and "obsolete" both read as obsolete, and a
    // line break in a source text is shown as \n so that the fault stays on one line. A string is
    // found by its ID too: string 8 filed under "7" has no translation.
    const struct {
        QList<Message> messages;
        const char* fault;
    } cases[] = {
        {germanWithout({1}), "DE_: template 5 (Dialog5): DE_.ts has no translation of \"Back\""},
        {germanWith(1, {"Dialog5", "Back", "", "Zurück", ""}),
         "template 5 (Dialog5): DE_.ts has no translation"},
        {germanWith(1, {"Dialog9", "Back", "leave", "Zurück", ""}),
         "template 5 (Dialog5): DE_.ts has no translation"},
        {germanWith(1, {"Dialog5", "Back", "leave", "", "unfinished"}),
         "translation of \"Back\" in DE_.ts is unfinished"},
        {germanWith(1, {"Dialog5", "Back", "leave", "Zurück", "unfinished"}),
         "\"Back\" in DE_.ts is unfinished"},
        {germanWith(1, {"Dialog5", "Back", "leave", "Zurück", "vanished"}), "\"Back\" in DE_.ts is obsolete"},
        {germanWith(1, {"Dialog5", "Back", "leave", "Zurück", "obsolete"}), "\"Back\" in DE_.ts is obsolete"},
        {germanWith(1, {"Dialog5", "Back", "leave", "", ""}), "\"Back\" in DE_.ts is empty"},
        {germanWithout({0}),
         "template 5 (Dialog5): DE_.ts has no translation of \"<b>Stop</b> & \"go\"\\nnext line\""},
        {germanWithout({3}), "DE_: string 8 (StringTable): DE_.ts has no translation of \"Zurück\""},
        {germanWith(3, {"StringTable", "Zurück", "7", "Zurück", ""}),
         "string 8 (StringTable): DE_.ts has no translation"},
        {germanWith(2, {"StringTable", kString7, "7", "", "unfinished"}),
         "DE_: string 7 (StringTable): the translation"},
    };
    for (const auto& c : cases) {
        const Outcome refused = compile(germanFiles(c.messages), kGermanOptions);
        EXPECT_EQ(refused.status, 1) << c.fault;
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.fault))) << refused.err.toStdString();
        // A refused run must leave no out.c, so that a build cannot pick up a partial result.
        EXPECT_FALSE(refused.sourceLeft) << c.fault;
    }

    // Two texts at once, one in a template and one in the string table: qmtrc must go on after the
    // first fault, report both and give their number.
    const Outcome all = compile(germanFiles(germanWithout({1, 3})), kGermanOptions);
    EXPECT_TRUE(all.err.contains("template 5 (Dialog5): DE_.ts has no translation of \"Back\""))
        << all.err.toStdString();
    EXPECT_TRUE(all.err.contains("string 8 (StringTable): DE_.ts has no translation of \"Zurück\""));
    EXPECT_TRUE(all.err.contains("DE_: 2 text(s) without a finished translation"));
}

// qmtrc refuses `files`, naming `fault`.
void expectRefused(const Files& files, const char* fault) {
    // The options follow from the files, so a case selects German simply by including a file under
    // "DE_/".
    const Outcome refused = compile(files, optionsFor(files));
    EXPECT_EQ(refused.status, 1) << fault;
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8(fault))) << fault << "\n" << refused.err.toStdString();
}

TEST(Qmtrc, RefusesFaultyInputAndNamesTheFault) {
    QByteArray twice = kTemplate;
    // Adds a label with the name the button already has.
    twice.replace("</layout>", "<item><widget class=\"QLabel\" name=\"id1034\"/></item></layout>");
    QByteArray dialog = kTemplate;
    dialog.replace("class=\"QWidget\"", "class=\"QDialog\"");
    QByteArray classless = kTemplate;
    classless.replace("<class>Dialog5</class>", "");
    const auto strings = [](const QByteArray& entries) {
        return Files{{"base/5.ui", kTemplate}, {"base/strings.cpp", "#include <QtGlobal>\n" + entries}};
    };
    // The file is appended to the base files. With the name "base/5.ui" it overwrites the good
    // template; with another name it is added beside it.
    const auto withBase = [](const QString& name, const QByteArray& bytes) {
        return baseFiles() << std::pair<QString, QByteArray>{name, bytes};
    };
    const auto withTs = [](const QByteArray& ts) {
        return baseFiles() << std::pair<QString, QByteArray>{"DE_/DE_.ts", ts};
    };
    const QByteArray plural = linguistFile(kGerman).replace("<message>", "<message numerus=\"yes\">");
    // In these literals \\q reaches the file as a backslash and q, an escape qmtrc must reject,
    // while the \n in the "Text" case is a real line break inside the quoted text. The expected
    // fault is a part of the message, long enough to tell the cases apart.
    const struct {
        Files files;
        const char* fault;
    } cases[] = {
        {{{"base/5.ui", kTemplate}}, "base/strings.cpp: cannot be read"},
        {withBase("base/5.ui", twice), "control id1034 appears twice"},
        {withBase("base/5.ui", dialog), "the top widget is not a QWidget"},
        {withBase("base/5.ui", classless), "5.ui: has no <class> before its widget"},
        {withBase("base/5.ui", "<ui><class>D</class><widget class=\"QWidget\">"), "5.ui: line"},
        {withBase("base/main.ui", kTemplate), "\"main\" is not an ID"},
        {withBase("DE_/6.ui", kTemplate), "DE_/6.ui: template 6 has no base template"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"One\", \"7\")\n"
                 "QT_TRANSLATE_NOOP3(\"StringTable\", \"Two\", \"7\")\n"),
         "strings.cpp:3: string 7 appears twice"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Bad \\q\", \"7\")"),
         "strings.cpp:2: unknown escape \\q"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\", \"0\")"), "\"0\" is not an ID"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\", \"70000\")"), "\"70000\" is not an ID"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\", \"seven\")"), "\"seven\" is not an ID"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"\", \"7\")"), "string 7 has no text"},
        {strings("QT_TRANSLATE_NOOP3(\"Strings\", \"Text\", \"7\")"), "the context is \"Strings\""},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\" \"7\")"), "expected \",\""},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", Text, \"7\")"),
         "expected the text as a string literal"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\n\", \"7\")"), "ends at the end of its line"},
        {strings("QT_TRANSLATE_NOOP(\"StringTable\", \"Text\")"), "QT_TRANSLATE_NOOP is not an entry"},
        {strings("qtTrId(\"7\")"), "qtTrId is not an entry"},
        {strings("/* QT_TRANSLATE_NOOP3(\"StringTable\", \"Text\", \"7\")"), "a comment does not end"},
        {strings("QT_TRANSLATE_NOOP3(\"StringTable\", \"\xff\xfe\", \"7\")"), "is not UTF-8"},
        {withTs("<xml/>"), "DE_.ts:1: is not a Qt Linguist file"},
        {withTs("<TS><context><name>Dialog5</name><message>"), "DE_.ts:1:"},
        {withTs(plural), "plural forms are not supported"},
        {withTs(linguistFile(QList<Message>(kGerman) << kGerman[1])),
         "\"Back\" in context Dialog5 appears twice"},
    };
    for (const auto& c : cases)
        expectRefused(c.files, c.fault);
    // Status 2 stands for wrong usage and 1 for refused input. Both calls here have faultless
    // files, so the options alone decide.
    EXPECT_EQ(compile(baseFiles(), {}).status, 2)
        << "the language is named in every fault, so it is required";
    EXPECT_EQ(compile(baseFiles(), {"--language", "EN_", "--colour"}).status, 2) << "bad usage is no refusal";
}

// A template that names two of its controls for the code, each name a dynamic property on lines of its own.
QByteArray namedTemplate(const QByteArray& titleName = "kTitle", const QByteArray& backName = "kBackButton") {
    // The two names are laid out differently, one property spread over three lines and one on a
    // single line, and both must be recognised. id1036 stands before id1034, so order by ID can be
    // told from order in the file. id1035 has no name, and the header must leave it out.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ui version=\"4.0\"><class>Dialog5</class><widget class=\"QWidget\" name=\"dialog5\">\n"
           "<layout class=\"QVBoxLayout\" name=\"page\"><item><widget class=\"QLabel\" name=\"id1036\">\n"
           "  <property name=\"controlName\" stdset=\"0\">\n    <string notr=\"true\">" +
           titleName +
           "</string>\n  </property>\n"
           "<property name=\"text\"><string>Title</string></property></widget></item>\n"
           "<item><widget class=\"QPushButton\" name=\"id1034\">\n"
           "  <property name=\"controlName\" stdset=\"0\"><string notr=\"true\">" +
           backName +
           "</string></property>\n"
           "</widget></item><item><widget class=\"QLabel\" name=\"id1035\"/></item></layout></widget></ui>\n";
}

// What a library holds of namedTemplate(): the form without its names.
const QByteArray kUnnamedTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ui version=\"4.0\"><class>Dialog5</class><widget class=\"QWidget\" name=\"dialog5\">\n"
    "<layout class=\"QVBoxLayout\" name=\"page\"><item><widget class=\"QLabel\" name=\"id1036\">\n"
    "<property name=\"text\"><string>Title</string></property></widget></item>\n"
    "<item><widget class=\"QPushButton\" name=\"id1034\">\n"
    "</widget></item><item><widget class=\"QLabel\" name=\"id1035\"/></item></layout></widget></ui>\n";

// Base files whose template 5 has named controls. The string table is the usual one, as qmtrc
// refuses a base folder without it.
Files namedFiles(const QByteArray& form = namedTemplate()) {
    return {{"base/5.ui", form}, {"base/strings.cpp", kStringTable}};
}

TEST(Qmtrc, NamedControlsGiveAHeaderAndLeaveTheLibraryAsWithoutNames) {
    const Outcome ok = compile(namedFiles(), {"--language", "EN_"});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    // The lines of each controlName property must disappear whole, with their indentation and line
    // break, or the bytes would differ from the form written without names.
    EXPECT_EQ(ok.item("template_5"), kUnnamedTemplate);

    QTemporaryDir dir;
    writeFiles(dir, namedFiles());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // Started directly, because run() appends an output file that this mode does not take. It
    // needs no language either. The test does not create include/controls, so qmtrc has to.
    p.start(QStringLiteral(QMTRC), {"--controls", "include/controls", "base"});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile header(dir.filePath("include/controls/t5.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    // 1034 comes before 1036, the reverse of their order in the template.
    EXPECT_TRUE(text.contains("namespace controls::t5 {\n\ninline constexpr int kBackButton = 1034;\n"
                              "inline constexpr int kTitle = 1036;\n\n}"))
        << "in the order of their IDs, the unnamed control left out:\n"
        << text.toStdString();
}

TEST(Qmtrc, RefusesAControlNameItCannotKeepApartOrALanguageTemplateWithOtherNames) {
    // Puts a name on the layout "page", which has no numeric ID to give a constant.
    QByteArray onLayout = namedTemplate();
    onLayout.replace("name=\"page\"><item>", "name=\"page\">\n  <property name=\"controlName\" stdset=\"0\">"
                                             "<string notr=\"true\">kPage</string></property>\n<item>");
    // Joins the closing widget tag to the property's line. The name could then no longer be taken
    // out by dropping whole lines.
    QByteArray inline_ = namedTemplate();
    inline_.replace("</string></property>\n</widget>", "</string></property></widget>");
    // Given the same control IDs as namedTemplate, 1034, 1035 and 1036, so that the missing names
    // are the difference that counts.
    QByteArray unnamedOwn = kTemplate;
    unnamedOwn.replace("id1033", "id1036")
        .replace("</layout>", "<item><widget name=\"id1035\"/></item></layout>");
    // A constant must be unique within its template and look like kTitle; neither "title" nor an
    // empty name will do. The last two cases concern a language's own template: leaving the names
    // out and giving another name are both refused, since the header is generated from the base
    // folder and has to hold for each language.
    const struct {
        Files files;
        const char* fault;
    } cases[] = {
        {namedFiles(namedTemplate("kBack", "kBack")), "the constant kBack names two controls"},
        {namedFiles(namedTemplate("title")), "\"title\" is not a constant's name"},
        {namedFiles(namedTemplate("kTitle", "")), "\"\" is not a constant's name"},
        {namedFiles(onLayout), "only a control \"id<number>\" has a constant's name"},
        {namedFiles(inline_), "a \"controlName\" property must be a dynamic one of its own lines"},
        {namedFiles() << std::pair<QString, QByteArray>{"DE_/5.ui", unnamedOwn},
         "DE_/5.ui: template 5 does not name the same controls as its base template"},
        {namedFiles() << std::pair<QString, QByteArray>{"DE_/5.ui", namedTemplate("kHeading")},
         "DE_/5.ui: template 5 does not name the same controls"},
    };
    for (const auto& c : cases)
        expectRefused(c.files, c.fault);
    // These files include no Linguist file, so optionsFor asks for no translations and the
    // untranslated "Title" is no obstacle.
    const Files same = namedFiles() << std::pair<QString, QByteArray>{"DE_/5.ui", namedTemplate()};
    EXPECT_EQ(compile(same, optionsFor(same)).status, 0) << "the same names in a language's own template";
}

// lupdate's own .ts file of the fixture: qmtrc first finds every text unfinished, then, with each
// translated, takes exactly the translations, markup, quotes and line breaks included.
TEST(Qmtrc, ReadsTheTextsThatLupdateFinds) {
    QTemporaryDir dir;
    writeFiles(dir, baseFiles());
    // baseFiles() creates the base folder alone, and lupdate needs a folder to write its file
    // into.
    QDir(dir.path()).mkpath("DE_");
    QProcess lupdate;
    lupdate.setWorkingDirectory(dir.path());
    lupdate.start(QStringLiteral(LUPDATE), {"-silent", "-locations", "none", "-target-language", "de",
                                            "base/5.ui", "base/strings.cpp", "-ts", "DE_/DE_.ts"});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const Outcome unfinished = run(dir, kGermanOptions);
    EXPECT_EQ(unfinished.status, 1);
    // The label, "Back" and strings 7 and 8. The notr text and the entries inside comments must
    // not be among them, so lupdate and qmtrc have to agree on what counts as a text.
    EXPECT_EQ(unfinished.err.count("is unfinished"), 4) << unfinished.err.toStdString();

    QFile ts(dir.filePath("DE_/DE_.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(ts.readAll());
    ts.close();
    // Each translation becomes "[de] " and its source text, kept escaped as lupdate wrote it.
    static const QRegularExpression message(
        "<source>(.*?)</source>(.*?)<translation type=\"unfinished\"></translation>",
        QRegularExpression::DotMatchesEverythingOption);
    // The second group keeps what stands between source and translation, such as the
    // disambiguation, without which the lookup would fail. Dots match line breaks because the
    // source texts contain some, and the lazy groups stop a match from running on into the next
    // message.
    text.replace(message, "<source>\\1</source>\\2<translation>[de] \\1</translation>");
    // The file was closed after reading and is now opened anew and emptied. The close that follows
    // the write flushes it, so that the second run of qmtrc sees the whole text.
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ts.write(text.toUtf8());
    ts.close();

    const Outcome ok = run(dir, kGermanOptions);
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    // "title" has no prefix, as lupdate did not extract it and qmtrc must not look for it.
    EXPECT_EQ(templateTexts(ok.item("template_5")), QStringList({"[de] " + kMarkup, "title", "[de] Back"}));
    EXPECT_EQ(ok.text("string_7"), "[de] " + kString7);
    EXPECT_EQ(ok.text("string_8"), QStringLiteral("[de] Zurück"));
}

} // namespace
