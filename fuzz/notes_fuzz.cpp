// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// notes.dat read from any bytes and written back; then a sequence of store operations (set, delete,
// delete a span of days, save and load, clear) run against a literal model of the store: the ordered
// list of entries the store's description speaks of, searched from end to end at every step. After each
// operation the store holds exactly the model's entries in the model's order, and its lookups agree.
#include "calendar/model/poznamky.h"
#include "fuzz/recordfile.h"
#include "platform/cp1250.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <set>
#include <vector>

namespace
{

// The ordered list of entries, as the description has it.
class Model
{
public:
    std::vector<Poznamka> list;

    static bool matches(const Poznamka& p, uint8_t kind, double date) { return p.Sukromna == kind && p.Datum == date; }

    qsizetype lastMatch(uint8_t kind, double date) const
    {
        for (qsizetype i = qsizetype(list.size()) - 1; i >= 0; --i)
            if (matches(list[size_t(i)], kind, date))
                return i;
        return -1;
    }

    void set(const Poznamka& note)
    {
        const QByteArray bytes = cp1250::encode(note.Text).left(notes::kTextCapacity);
        bool blank = true;
        for (char c : bytes)
            blank = blank && uchar(c) <= 32;
        const QString text = cp1250::decode(bytes);
        bool replaced = false;
        if (!blank) {
            for (Poznamka& p : list)
                if (matches(p, note.Sukromna, note.Datum)) {
                    p.Datum = note.Datum;
                    p.Text = text;
                    replaced = true;
                }
        } else {
            // The pass through the list that deletes the last match at each match it meets.
            for (size_t i = 0; i < list.size(); ++i)
                if (matches(list[i], note.Sukromna, note.Datum))
                    list.erase(list.begin() + lastMatch(note.Sukromna, note.Datum));
        }
        if (!replaced && !bytes.isEmpty())
            list.push_back(Poznamka{note.Datum, note.Sukromna, text});
    }

    void remove(uint8_t kind, double date)
    {
        const qsizetype at = lastMatch(kind, date);
        if (at >= 0)
            list.erase(list.begin() + at);
    }

    void removeDays(bool privateNotes, bool businessNotes, double first, double last)
    {
        if ((!privateNotes && !businessNotes) || !std::isfinite(first) || !std::isfinite(last))
            return;
        const double a = std::trunc(first), b = std::trunc(last);
        // Every whole day of the span that has an entry: the others have nothing to remove.
        std::set<double> days;
        for (const Poznamka& p : list)
            if (p.Datum >= a && p.Datum <= b && std::trunc(p.Datum) == p.Datum)
                days.insert(p.Datum == 0 ? 0.0 : p.Datum);
        for (double d : days) {
            if (privateNotes)
                remove(notes::kPrivate, d);
            if (businessNotes)
                remove(notes::kBusiness, d);
        }
    }

    QString get(uint8_t kind, double date) const
    {
        const qsizetype at = lastMatch(kind, date);
        return at < 0 ? QString() : list[size_t(at)].Text;
    }
};

double day(FuzzedDataProvider& in)
{
    // Mostly a few neighbouring days, so that operations meet each other; sometimes any double.
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return in.ConsumeFloatingPoint<double>();
    case 1:
        return -0.0;
    case 2:
        return 45000.5;
    default:
        return 45000 + in.ConsumeIntegralInRange<int>(0, 6);
    }
}

uint8_t kind(FuzzedDataProvider& in)
{
    return in.ConsumeIntegralInRange<int>(0, 15) == 0 ? in.ConsumeIntegral<uint8_t>()
                                                       : uint8_t(in.ConsumeBool() ? 1 : 0);
}

QString text(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("   ");
    case 2:
        return QStringLiteral("Zubár o 8:00");
    case 3:
        return QString(300, u'š'); // beyond the field
    default: {
        const std::string raw = in.ConsumeRandomLengthString(280);
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    }
}

void same(const Poznamky& store, const Model& model, uint8_t k, double d)
{
    if (store.Count() != qsizetype(model.list.size()))
        std::abort();
    const QList<Poznamka> items = store.Items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Poznamka& a = items[i];
        const Poznamka& b = model.list[size_t(i)];
        // Dates as bit patterns: -0 and +0 are one day but stay as written.
        if (std::memcmp(&a.Datum, &b.Datum, sizeof(double)) != 0 && !(std::isnan(a.Datum) && std::isnan(b.Datum)))
            std::abort();
        if (a.Sukromna != b.Sukromna || a.Text != b.Text)
            std::abort();
    }
    if (store.GetNote(k, d) != model.get(k, d) || store.NoteExists(k, d) != (model.lastMatch(k, d) >= 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // The file the store starts from: whole records only (a file may hold several entries of one day).
    const size_t records = in.ConsumeIntegralInRange<size_t>(0, 16);
    const std::vector<uint8_t> file = in.ConsumeBytes<uint8_t>(records * size_t(notes::kRecordSize));
    const QByteArrayView fileBytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    checkRecordFile<Poznamky>(fileBytes, QStringLiteral("notes.dat"), notes::kRecordSize);

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.dat"));
    Poznamky store;
    Model model;
    {
        const qsizetype whole = fileBytes.size() - fileBytes.size() % notes::kRecordSize;
        records::saveAtomically(path, fileBytes.first(whole).toByteArray());
        store.LoadFromFile(path);
        records::Reader reader(fileBytes.first(whole));
        while (!reader.atEnd()) {
            Poznamka p;
            p.Datum = reader.f64();
            p.Sukromna = reader.u8();
            p.Text = reader.shortString(notes::kTextCapacity);
            reader.skip(notes::kRecordSize - 8 - 1 - 1 - notes::kTextCapacity);
            model.list.push_back(p);
        }
        same(store, model, 0, 45000);
    }

    for (int step = 0; step < 100 && in.remaining_bytes() > 0; ++step) {
        const uint8_t k = kind(in);
        const double d = day(in);
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const Poznamka note{d, k, text(in)};
            store.SetNote(note);
            model.set(note);
            break;
        }
        case 4:
        case 5:
            store.DeleteNote(k, d);
            model.remove(k, d);
            break;
        case 6: {
            const bool p = in.ConsumeBool(), b = in.ConsumeBool();
            const double last = in.ConsumeBool() ? d + in.ConsumeIntegralInRange<int>(0, 8) : day(in);
            store.DeleteNotes(p, b, d, last);
            model.removeDays(p, b, d, last);
            break;
        }
        case 7: {
            store.SaveToFile(path);
            Poznamky loaded;
            loaded.LoadFromFile(path);
            same(loaded, model, k, d);
            store = loaded;
            break;
        }
        case 8:
            if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
                store.Clear();
                model.list.clear();
            }
            break;
        default: // a lookup only
            break;
        }
        same(store, model, k, d);
    }
    return 0;
}
