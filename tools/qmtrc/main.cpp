// qmtrc: the resource compiler of the language libraries. Builds one language's library source from the
// base templates and the string table (English, the source language), the language's own templates
// where its layout must differ, and its texts in a Qt Linguist file. Refuses a language with a text
// that has no finished translation, naming every such text. With --controls it writes instead the
// header of each base template's named controls.
#include "ControlHeader.h"
#include "Fault.h"
#include "LibrarySource.h"
#include "StringTable.h"
#include "Template.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

using namespace qmtrc;

// Runs in one of two modes that main() chooses: writing a header for each base template, or
// compiling one language's library source. For a library the language's own templates are laid
// over the base ones, then all texts are translated, and the output is opened only if no fault was
// collected on the way. Broken input ends either mode at once with a Failure that main() catches.
// The exit status is 0 for success or help, 1 for a refusal and 2 for a wrong command line.
const QString kStringTableFile = QStringLiteral("strings.cpp");

struct Options {
    QString language;
    QString baseFolder;
    QString templateFolder;  // empty: the base templates only
    QString translationFile; // empty: the source language
    QString output;
};

// The library's templates: the base ones, each replaced by the language's own where it has one.
QMap<unsigned, Template> languageTemplates(const Options& options) {
    QMap<unsigned, Template> templates = readTemplates(options.baseFolder);
    if (options.templateFolder.isEmpty())
        return templates;
    const QMap<unsigned, Template> own = readTemplates(options.templateFolder);
    for (const Template& form : own) {
        // Has to come before the lookup below: operator[] on this map would add an empty template
        // for an unknown ID.
        if (!templates.contains(form.id))
            fail(form.path, QStringLiteral("template %1 has no base template in %2 (a language may only "
                                           "replace a screen's layout, not add a screen)")
                                .arg(form.id)
                                .arg(options.baseFolder));
        // Compares names and numbers together, so a form that gives kOpen to control 8 where the
        // base gives it to 7 is refused too.
        if (form.controls != templates[form.id].controls)
            fail(form.path, QStringLiteral("template %1 does not name the same controls as its base template "
                                           "(the code refers to them by those names)")
                                .arg(form.id));
        // Replaces the entry of an ID already present, so the library keeps exactly the base's set
        // of IDs.
        templates.insert(form.id, form);
    }
    return templates;
}

// Writes the library source; false, with the faults on standard error, when the language is refused.
bool compile(const Options& options) {
    const QMap<unsigned, Template> templates = languageTemplates(options);
    const QList<StringEntry> strings = readStringTable(QDir(options.baseFolder).filePath(kStringTableFile));
    // A default Translations has no file name, and that is what makes isSourceLanguage() true
    // below.
    const Translations translations =
        options.translationFile.isEmpty() ? Translations() : Translations::read(options.translationFile);
    QStringList faults;
    QMap<unsigned, QByteArray> templateBytes;
    // The source language takes the template bytes as they are, without a pass through the XML
    // reader and writer.
    for (const Template& form : templates)
        templateBytes.insert(form.id, translations.isSourceLanguage()
                                          ? form.bytes
                                          : translateTemplate(form, translations, options.language, faults));
    QMap<unsigned, QByteArray> stringBytes;
    for (const StringEntry& entry : strings) {
        const QString where =
            QStringLiteral("%1: string %2 (%3)").arg(options.language).arg(entry.id).arg(kStringContext);
        // The ID serves as the disambiguation, as it does in the string table's entries. Two
        // strings with the same text under the IDs 12 and 13 are therefore looked up apart and may
        // be translated differently.
        stringBytes.insert(
            entry.id,
            translations.translate(kStringContext, entry.text, QString::number(entry.id), where, faults)
                .toUtf8());
    }
    // Templates and strings have both been gone through by now, so the list is complete. Returning
    // here leaves the output file unopened.
    if (!faults.isEmpty()) {
        for (const QString& fault : faults)
            std::fprintf(stderr, "qmtrc: %s\n", qPrintable(fault));
        std::fprintf(stderr,
                     "qmtrc: %s: %lld text(s) without a finished translation; the library is not built\n",
                     qPrintable(options.language), static_cast<long long>(faults.size()));
        return false;
    }
    const QByteArray source = librarySource(templateBytes, stringBytes);
    QFile out(options.output);
    // A write that takes fewer bytes than the source has counts as a failure, not as a shorter
    // library.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size())
        fail(options.output, QStringLiteral("cannot be written"));
    return true;
}

// Writes "t<ID>.h" into `folder` for every base template.
void writeControlHeaders(const QString& baseFolder, const QString& folder) {
    // Succeeds as well when the folder is already there.
    if (!QDir().mkpath(folder))
        fail(folder, QStringLiteral("cannot be made"));
    // All templates are read and checked before the first pass of the loop, so a fault in any of
    // them leaves the existing headers as they were.
    for (const Template& form : readTemplates(baseFolder)) {
        const QByteArray header = controlHeader(form);
        const QString path = QDir(folder).filePath(controlHeaderName(form));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(header) != header.size())
            fail(path, QStringLiteral("cannot be written"));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Compiles one language library's source from the base templates and string table in BASE_DIR."));
    const QCommandLineOption help = cli.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language's prefix, named in every fault."),
                                      QStringLiteral("PREFIX"));
    const QCommandLineOption translations(
        QStringLiteral("translations"),
        QStringLiteral(
            "The language's texts (Qt Linguist); without it the base texts stand (the source language)."),
        QStringLiteral("FILE.ts"));
    const QCommandLineOption templates(
        QStringLiteral("templates"),
        QStringLiteral("The language's own templates, replacing base ones by ID."), QStringLiteral("DIR"));
    const QCommandLineOption controls(
        QStringLiteral("controls"),
        QStringLiteral(
            "Writes the header of each base template's named controls into DIR instead of a library."),
        QStringLiteral("DIR"));
    cli.addOptions({language, translations, templates, controls});
    cli.addPositionalArgument(QStringLiteral("BASE_DIR"),
                              QStringLiteral("The base templates and strings.cpp."));
    cli.addPositionalArgument(QStringLiteral("OUTPUT.c"), QStringLiteral("The library source to write."));
    // parse() leaves errors and --help to this function, which can then choose the status and the
    // stream for each.
    if (!cli.parse(app.arguments())) {
        std::fprintf(stderr, "qmtrc: %s\n%s", qPrintable(cli.errorText()), qPrintable(cli.helpText()));
        return 2;
    }
    // Comes before the arguments are counted, so --help works on its own.
    if (cli.isSet(help)) {
        std::fputs(qPrintable(cli.helpText()), stdout);
        return 0;
    }
    // Header mode takes BASE_DIR alone, as its output folder is the option's value, and needs no
    // language.
    if (cli.isSet(controls) && cli.positionalArguments().size() == 1) {
        try {
            writeControlHeaders(cli.positionalArguments()[0], cli.value(controls));
            return 0;
        } catch (const Failure& failure) {
            std::fprintf(stderr, "qmtrc: %s\n", qPrintable(failure.text));
            return 1;
        }
    }
    // --translations and --templates may be left out, but the language may not: it is what the
    // faults are named by.
    if (cli.positionalArguments().size() != 2 || !cli.isSet(language)) {
        std::fputs(qPrintable(cli.helpText()), stderr);
        return 2;
    }
    // The values follow the order of the fields in Options. All five are strings, so two swapped
    // ones would still build. An option that was not given has an empty value, which the fields
    // take as "base templates only" and "source language".
    const Options options{cli.value(language), cli.positionalArguments()[0], cli.value(templates),
                          cli.value(translations), cli.positionalArguments()[1]};
    try {
        if (compile(options))
            return 0;
    } catch (const Failure& failure) {
        // Goes on to the removal below, as does a compile() that returned false. Most faults come
        // up before the output is opened, so the file removed there can be one from an earlier
        // run.
        std::fprintf(stderr, "qmtrc: %s\n", qPrintable(failure.text));
    }
    QFile::remove(options.output); // a refused language leaves no library source behind to build from
    return 1;
}
