#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include "script/runner.h"

namespace pomrin {
namespace {

QString Dashed(const QString& name) { return QStringLiteral("--") + name; }

// An unknown option as it was typed: "--x", or the word "-xyz" that the
// parser read as the letters x, y and z.
QString AsTyped(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments)
        if (argument == Dashed(name) || argument.startsWith(Dashed(name) + QLatin1Char('='))) return Dashed(name);
    for (const QString& argument : arguments.sliced(1))
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(Dashed({})) && argument.contains(name))
            return argument.section(QLatin1Char('='), 0, 0);
    return QStringLiteral("-") + name;
}

// The arguments are read byte for byte, one Latin-1 character each, so that
// a file name and a mistake quoting an argument give back the very bytes
// given, whether the locale's encoding can hold them or not.
QString FromBytes(const char* argument) { return QString::fromLatin1(argument); }
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

std::string Mistake(const QString& reason) { return ToBytes(reason); }

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption gui(QStringLiteral("gui"));
    const QCommandLineOption script(QStringLiteral("script"), {}, QStringLiteral("FILE"));
    const QCommandLineOption record(QStringLiteral("record"), {}, QStringLiteral("FILE"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QList<QCommandLineOption> options{help, version, gui, script, record, seed};
    // What each option taking a value needs, when it has none.
    const auto needs = [&](const QCommandLineOption& option) {
        return option.names() == seed.names() ? QStringLiteral("a whole number") : QStringLiteral("a file");
    };

    QCommandLineParser parser;
    parser.addOptions(options);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << FromBytes(argv[i]);

    CommandLine line;
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            line.error = Mistake(QStringLiteral("unknown option '%1'").arg(AsTyped(parser.unknownOptionNames().first(), arguments)));
        else  // An option that takes a value came last, without one.
            for (const QCommandLineOption& option : options)
                if (!option.valueName().isEmpty() && arguments.last() == Dashed(option.names().first()))
                    line.error = Mistake(QStringLiteral("%1 needs %2").arg(arguments.last(), needs(option)));
        if (line.error.empty()) line.error = Mistake(parser.errorText());
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = Mistake(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
        return line;
    }
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1) {
            line.error = Mistake(QStringLiteral("%1 is given more than once").arg(Dashed(name)));
            return line;
        }

    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    line.gui = parser.isSet(gui);
    if (parser.isSet(script)) line.script = ToBytes(parser.value(script));
    if (parser.isSet(record)) line.record = ToBytes(parser.value(record));
    for (const QCommandLineOption* option : {&script, &record})
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            line.error = Mistake(QStringLiteral("%1 needs a file").arg(Dashed(option->names().first())));
            return line;
        }
    if (parser.isSet(seed)) {
        line.seed = SeedOf(parser.value(seed).toStdString());
        if (!line.seed) {
            line.error = "--seed needs a whole number";
            return line;
        }
    }
    if (line.help || line.version) return line;

    if (!line.script && line.gui) line.error = "--gui needs --script";
    else if (!line.script && line.seed) line.error = "--seed needs --script";
    else if (line.script && line.record && !line.gui) line.error = "--record with --script needs --gui";
    else if (line.script && line.record == "-") line.error = "--record - with --script: the transcript takes standard output";
    return line;
}

}  // namespace pomrin
