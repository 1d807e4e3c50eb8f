// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/notesexchange.h"

#include "desktop/suiteaddresses.h"
#include "platform/cp1250.h"
#include "platform/datevalue.h"
#include "platform/html.h"
#include "platform/records.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace notes
{

namespace
{

// Whole days of the span as day numbers; a note's day is its date with the time of day cut off.
bool inSpan(double date, const QDate& first, const QDate& last)
{
    if (!std::isfinite(date) || !first.isValid() || !last.isValid())
        return false;
    const double day = std::trunc(date);
    return day >= datevalue::fromDate(first) && day <= datevalue::fromDate(last);
}

const char16_t* kindWords(uint8_t kind, Language language)
{
    const bool sk = language == Language::Slovak;
    if (kind == kPrivate)
        return sk ? u" - Súkromná poznámka:" : u" - Soukromá poznámka:";
    return sk ? u" - Služobná poznámka:" : u" - Služební poznámka:";
}

QString dateText(double date)
{
    return datevalue::formatShort(datevalue::toDate(date));
}

} // namespace

bool Selection::contains(uint8_t kind, double date) const
{
    const bool kindChosen = kind == kPrivate ? privateNotes : (kind == kBusiness && businessNotes);
    return kindChosen && inSpan(date, first, last);
}

bool Selection::contains(const Poznamka& note) const
{
    return contains(note.Sukromna, note.Datum);
}

std::optional<Format> formatOfFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"zvp")
        return Format::Own;
    if (suffix == u"csv")
        return Format::Csv;
    if (suffix == u"txt")
        return Format::Text;
    if (suffix == u"htm" || suffix == u"html")
        return Format::Html;
    return std::nullopt;
}

QStringList splitCsvFields(QStringView line)
{
    QStringList fields;
    QString field;
    char16_t awaited = 0; // the quote that ends the current run, or 0 outside a run
    for (QChar ch : line) {
        const char16_t c = ch.unicode();
        if (awaited == 0 && c == u';') {
            if (!field.isEmpty())
                fields.append(field);
            field.clear();
            continue;
        }
        if (c == u'\'' || c == u'"')
            awaited = (awaited == c) ? 0 : c;
        field += ch;
    }
    if (!field.isEmpty())
        fields.append(field);
    return fields;
}

namespace
{

// What the import reads of one line (without its line end): a note, an error, or nothing for a line
// with fewer than three fields.
void readCsvLine(QStringView line, int number, CsvContents& out)
{
    const QStringList fields = splitCsvFields(line);
    if (fields.size() < 3)
        return;
    if (const std::optional<QDate> day = datevalue::parseShort(fields[0]))
        out.notes.append(CsvNote{number, *day, fields[1].startsWith(u'0') ? kBusiness : kPrivate,
                                 fields[2].left(kTextCapacity)});
    else
        out.errors.append(CsvError{number, fields[0]});
}

} // namespace

CsvContents readCsv(QByteArrayView bytes)
{
    CsvContents out;
    const QString text = cp1250::decode(bytes);
    int number = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > start && text[end - 1] == u'\r')
            --end;
        readCsvLine(QStringView(text).mid(start, end - start), number, out);
        ++number;
        start = next;
    }
    return out;
}

QString csvDateError(const CsvError& error)
{
    // One multi-argument arg(): a field holding "%2" stays as it is.
    return QStringLiteral("Na riadku číslo %1 nastala chyba:\nReťazec %2 nie je platný dátum !\n\n"
                          "Na řádku číslo %1 nastala chyba:\nŘetězec %2 není platné datum !")
        .arg(QString::number(error.line), error.field);
}

QString csvDateErrors(const QList<CsvError>& errors)
{
    if (errors.isEmpty())
        return {};
    if (errors.size() == 1)
        return csvDateError(errors.front());
    // A field may be a whole long line: it is shown cut.
    const auto field = [](const QString& text) {
        constexpr qsizetype kShown = 60;
        return text.size() > kShown ? text.left(kShown) + u'…' : text;
    };
    const qsizetype listed = std::min<qsizetype>(errors.size(), kMaxListedCsvErrors);
    QString slovak = QStringLiteral("Na %1 riadkoch nastala chyba:\n").arg(errors.size());
    QString czech = QStringLiteral("Na %1 řádcích nastala chyba:\n").arg(errors.size());
    for (qsizetype i = 0; i < listed; ++i) {
        const QString number = QString::number(errors[i].line), text = field(errors[i].field);
        // One multi-argument arg(): a field holding "%2" stays as it is.
        slovak += QStringLiteral("riadok %1: Reťazec %2 nie je platný dátum !\n").arg(number, text);
        czech += QStringLiteral("řádek %1: Řetězec %2 není platné datum !\n").arg(number, text);
    }
    if (errors.size() > listed) {
        slovak += QStringLiteral("a ďalšie riadky: %1\n").arg(errors.size() - listed);
        czech += QStringLiteral("a další řádky: %1\n").arg(errors.size() - listed);
    }
    czech.chop(1);
    return slovak + u'\n' + czech;
}

int importCsv(Poznamky& store, const QList<CsvNote>& notes, const Selection& selection,
              const AskOverwrite& ask)
{
    enum class Rule { Ask, Always, Never };
    Rule rule = Rule::Ask;
    Answer lastYesNo = Answer::No;
    int set = 0;
    for (const CsvNote& note : notes) {
        const double date = datevalue::fromDate(note.day);
        if (!selection.contains(note.kind, date))
            continue;
        bool overwrite = true;
        if (store.NoteExists(note.kind, date)) {
            if (rule == Rule::Always) {
                overwrite = true;
            } else if (rule == Rule::Never) {
                overwrite = false;
            } else {
                Answer answer = ask ? ask(note.day, store.GetNote(note.kind, date), note.text) : Answer::No;
                if (answer == Answer::Closed)
                    answer = lastYesNo;
                if (answer == Answer::Yes || answer == Answer::No)
                    lastYesNo = answer;
                if (answer == Answer::Always)
                    rule = Rule::Always;
                if (answer == Answer::Never)
                    rule = Rule::Never;
                overwrite = answer == Answer::Yes || answer == Answer::Always;
            }
        }
        if (!overwrite)
            continue;
        store.SetNote(Poznamka{date, note.kind, note.text});
        ++set;
    }
    return set;
}

int importOwn(Poznamky& store, const QString& path, const Selection& selection)
{
    Poznamky file;
    file.LoadFromFile(path);
    int set = 0;
    for (const Poznamka& note : file.Items()) {
        if (!selection.contains(note))
            continue;
        store.SetNote(note);
        ++set;
    }
    return set;
}

QString missingImportFile(const QString& path)
{
    return QStringLiteral("Súbor %1 neexistuje, nemôžem importovať !\n\nSoubor %1 neexistuje, nemůžu importovat !")
        .arg(path);
}

QList<Poznamka> selectedNotes(const Poznamky& store, const Selection& selection)
{
    QList<Poznamka> chosen;
    if (!selection.privateNotes && !selection.businessNotes)
        return chosen;
    for (const Poznamka& note : store.Items()) {
        if (selection.contains(note))
            chosen.append(note);
    }
    return chosen;
}

namespace
{

// A text as one line of a file: each line break (CR LF, CR or LF) a blank.
QString oneLine(const QString& text, bool* changed)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    *changed = true;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            line += u' ';
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace


QByteArray exportText(const QList<Poznamka>& notes, Format format, Language language, QList<ChangedNote>* changed)
{
    textfile::Lines out;
    switch (format) {
    case Format::Own:
        break;
    case Format::Csv:
        for (const Poznamka& note : notes) {
            bool broken = false;
            const QString text = oneLine(note.Text, &broken);
            const QString line =
                dateText(note.Datum) + u';' + QString::number(note.Sukromna == kPrivate ? 1 : 0) + u';' + text;
            out.add(line);
            if (!changed)
                continue;
            if (broken)
                changed->append({note.Datum, note.Sukromna, ChangedNote::Change::LineBreaks});
            // The line as the import reads it: the same day, kind and text, or the user is told.
            CsvContents back;
            readCsvLine(line, 0, back);
            const bool whole = back.notes.size() == 1 && back.notes[0].day == datevalue::toDate(note.Datum) &&
                               back.notes[0].kind == (note.Sukromna == kPrivate ? kPrivate : kBusiness) &&
                               back.notes[0].text == text;
            if (!whole)
                changed->append({note.Datum, note.Sukromna, ChangedNote::Change::NotReadBackWhole});
        }
        break;
    case Format::Text:
        for (const Poznamka& note : notes) {
            out.add(dateText(note.Datum) + QString::fromUtf16(kindWords(note.Sukromna, language)));
            out.add(note.Text);
            out.add(u"");
        }
        break;
    case Format::Html: {
        static const char16_t* const head[] = {
            u"<HTML><HEAD>",
            html::kCharsetDeclaration,
            u"<TITLE>Zorvanik Pro 2.0 - Poznámky</TITLE>",
            u"<STYLE>",
            u"BODY { background-color : Black;",
            u"       font-family : Verdana CE, Geneva CE, Tahoma CE, Arial CE, sans-serif; }",
            u".nad { color : Red; font-size : 15px; }",
            u".txt { color : White; font-size : 12px; margin-left : 20px; }",
            u".sml { color : Blue; font-size : 9px; text-align : center;}",
            u"</STYLE>",
            u"</HEAD>",
            u"<BODY>",
        };
        for (const char16_t* line : head)
            out.add(line);
        for (const Poznamka& note : notes) {
            out.add(QStringLiteral("<DIV CLASS=\"nad\">") +
                    html::escape(dateText(note.Datum) + QString::fromUtf16(kindWords(note.Sukromna, language))) + QStringLiteral("</DIV>"));
            out.add(QStringLiteral("<DIV CLASS=\"txt\">") + html::escape(note.Text) + QStringLiteral("</DIV>"));
            out.add(u"<BR>");
        }
        const QString home = desktop::webPage();
        out.add(u"<P><CENTER>");
        out.add(u"<HR SIZE=\"2\" WIDTH=\"40%\" STYLE=\"color : White;\">");
        out.add(QStringLiteral("<A HREF=\"") + html::escape(home) + QStringLiteral("\" CLASS=\"sml\">"));
        out.add(QStringLiteral("Zorvanik Pro 2 ::: ") + html::escape(home) + QStringLiteral("</A>"));
        out.add(u"</CENTER></P>");
        out.add(u"</BODY>");
        out.add(u"</HTML>");
        break;
    }
    }
    return out.bytes();
}

QList<ChangedNote> exportNotes(const Poznamky& store, const Selection& selection, Format format,
                               Language language, const QString& path)
{
    const QList<Poznamka> chosen = selectedNotes(store, selection);
    if (format == Format::Own) {
        Poznamky file;
        for (const Poznamka& note : chosen)
            file.SetNote(note);
        records::saveExport(path, file.FileBytes());
        return {};
    }
    QList<ChangedNote> changed;
    records::saveExport(path, exportText(chosen, format, language, &changed));
    return changed;
}

QString missingExportFolder(const QString& folder)
{
    return QStringLiteral("Adresár %1 neexistuje, nemôžem exportovať !\n\nAdresář %1 neexistuje, nemůžu exportovat !")
        .arg(folder);
}

} // namespace notes
