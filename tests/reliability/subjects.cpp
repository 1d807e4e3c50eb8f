// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/subjects.h"

#include "calendar/model/poznamky.h"
#include "calendar/status/informacie.h"
#include "platform/inifile.h"
#include "platform/ioerror.h"
#include "reminder/alerts/event.h"
#include "reminder/alerts/remind.h"

#include <algorithm>
#include <vector>

namespace
{

class NotesSubject : public Subject
{
public:
    explicit NotesSubject(Size size) : m_count(size == Size::Large ? 20000 : size == Size::Small ? 100 : 10)
    {
    }
    QString fileName() const override { return QStringLiteral("notes.dat"); }

    void saveOld(const QString& path) override
    {
        Poznamky store;
        for (int i = 0; i < 40; ++i)
            store.SetNote(
                {45000.0 + i / 2, uint8_t(i % 2), QStringLiteral("Stará poznámka %1: zavolať mame").arg(i)});
        store.SaveToFile(path);
        m_old = store.Items();
    }

    void prepareNew(const QString& path) override
    {
        m_path = path;
        m_store.Clear();
        try {
            m_store.LoadFromFile(path);
        } catch (const IoError&) {
        }
        for (int i = 0; i < m_count; ++i)
            m_store.SetNote(
                {46000.0 + i / 2, uint8_t(i % 2),
                 QStringLiteral("Poznámka č. %1: porada o 10:00, kúpiť chlieb, zavolať pánovi Šťastnému")
                     .arg(i)});
        m_new = m_store.Items();
    }

    void saveNew() override { m_store.SaveToFile(m_path); }

    Version reload(const QString& path) const override
    {
        Poznamky store;
        try {
            store.LoadFromFile(path);
        } catch (const IoError&) {
            return Version::Neither;
        }
        const QList<Poznamka> items = store.Items();
        if (items == m_old)
            return Version::Old;
        return items == m_new ? Version::New : Version::Neither;
    }

private:
    int m_count;
    QString m_path;
    Poznamky m_store;
    QList<Poznamka> m_old, m_new;
};

QByteArray encodeAll(const std::vector<reminder::TEvent>& events)
{
    QByteArray bytes;
    for (const reminder::TEvent& e : events)
        bytes += reminder::encodeEvent(e);
    return bytes;
}

reminder::TEvent alert(int i, const QString& text)
{
    reminder::TEvent e{};
    e.DayKind = reminder::dkWeek;
    reminder::SetEventDay(e, uint16_t(1 + i % 7), reminder::kRuleMonth, reminder::kRuleYear);
    e.TimeKind = reminder::tkTime;
    reminder::SetEventTime(e, uint8_t(i % 24), uint8_t(i % 60));
    e.Message.setText(text);
    return e;
}

class AlertsSubject : public Subject
{
public:
    explicit AlertsSubject(Size size) : m_count(size == Size::Large ? 1000 : size == Size::Small ? 100 : 10)
    {
    }
    QString fileName() const override { return QStringLiteral("reminder.dat"); }

    void saveOld(const QString& path) override
    {
        reminder::TReminder list;
        for (int i = 0; i < 20; ++i)
            list.AddEvent(alert(i, QStringLiteral("Stará pripomienka %1: lieky").arg(i)));
        list.SaveToFile(path);
        m_old = encodeAll(list.events());
    }

    void prepareNew(const QString& path) override
    {
        m_path = path;
        m_list = reminder::TReminder();
        try {
            m_list.LoadFromFile(path);
        } catch (const IoError&) {
        }
        for (int i = 0; i < m_count; ++i)
            m_list.AddEvent(alert(i, QStringLiteral("Pripomienka č. %1: zaplatiť účty za elektrinu").arg(i)));
        m_new = encodeAll(m_list.events());
    }

    void saveNew() override { m_list.SaveToFile(m_path); }

    Version reload(const QString& path) const override
    {
        reminder::TReminder list;
        try {
            list.LoadFromFile(path);
        } catch (const IoError&) {
            return Version::Neither;
        }
        if (list.loadWasIncomplete())
            return Version::Neither;
        const QByteArray events = encodeAll(list.events());
        if (events == m_old)
            return Version::Old;
        return events == m_new ? Version::New : Version::Neither;
    }

private:
    int m_count;
    QString m_path;
    reminder::TReminder m_list;
    QByteArray m_old, m_new;
};

class InformationsSubject : public Subject
{
public:
    explicit InformationsSubject(Size size)
        : m_count(size == Size::Large   ? 5000
                  : size == Size::Small ? 300
                                        : 50)
    {
    }
    QString fileName() const override { return QStringLiteral("inf.dat"); }

    void saveOld(const QString& path) override
    {
        TInformacie list;
        for (int i = 0; i < 10; ++i)
            list.AddItem({3, uint8_t(i % 2), 45000.0 + i, QStringLiteral("Staré výročie %1").arg(i)});
        list.SaveToFile(path);
        m_old = list.Items();
    }

    void prepareNew(const QString& path) override
    {
        m_path = path;
        m_list = TInformacie();
        try {
            m_list.LoadFromFile(path);
        } catch (const IoError&) {
        }
        for (int i = 0; i < m_count; ++i)
            m_list.AddItem(
                {uint8_t(i % 4), uint8_t(i % 2), 46000.0 + i, QStringLiteral("Do dovolenky č. %1").arg(i)});
        m_new = m_list.Items();
    }

    void saveNew() override { m_list.SaveToFile(m_path); }

    Version reload(const QString& path) const override
    {
        TInformacie list;
        try {
            list.LoadFromFile(path);
        } catch (const IoError&) {
            return Version::Neither;
        }
        if (list.Items() == m_old)
            return Version::Old;
        return list.Items() == m_new ? Version::New : Version::Neither;
    }

private:
    int m_count;
    QString m_path;
    TInformacie m_list;
    QList<TInformaciaRec> m_old, m_new;
};

class SettingsSubject : public Subject
{
public:
    explicit SettingsSubject(Size size)
        : m_sections(size == Size::Large   ? 200
                     : size == Size::Small ? 20
                                           : 4),
          m_keys(size == Size::Large   ? 25
                 : size == Size::Small ? 10
                                       : 5)
    {
    }
    QString fileName() const override { return QStringLiteral("zorvanik.ini"); }

    void saveOld(const QString& path) override
    {
        IniFile ini(path);
        for (const Key& key : oldKeys())
            ini.writeString(key.section, key.name, key.value);
        ini.save();
    }

    void prepareNew(const QString& path) override
    {
        m_ini = IniFile(path);
        m_newHasOldKeys = m_ini.hasKey(QStringLiteral("Stavovy"), QStringLiteral("Sekundy"));
        for (int s = 0; s < m_sections; ++s)
            for (int k = 0; k < m_keys; ++k)
                m_ini.writeString(section(s), name(k), value(s, k));
        m_ini.writeString(QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"), QStringLiteral("0"));
    }

    void saveNew() override { m_ini.save(); }

    Version reload(const QString& path) const override
    {
        const IniFile ini(path);
        if (!ini.loadError().isEmpty())
            return Version::Neither;
        const QString language = ini.readString(QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"));
        const std::vector<Key> old = oldKeys();
        const bool oldKeysHold = std::all_of(old.begin(), old.end(), [&](const Key& key) {
            return key.name == QLatin1String("PSlovencina") ||
                   ini.readString(key.section, key.name) == key.value;
        });
        if (language == QLatin1String("1"))
            return oldKeysHold && !ini.hasSection(section(0)) ? Version::Old : Version::Neither;
        if (language != QLatin1String("0") || oldKeysHold != m_newHasOldKeys)
            return Version::Neither;
        // A sample of the new keys, the last one among them.
        const auto holds = [&](int s, int k) { return ini.readString(section(s), name(k)) == value(s, k); };
        for (int i = 0; i < m_sections * m_keys; i += 37)
            if (!holds(i / m_keys, i % m_keys))
                return Version::Neither;
        return holds(m_sections - 1, m_keys - 1) ? Version::New : Version::Neither;
    }

private:
    struct Key {
        QString section, name, value;
    };
    static std::vector<Key> oldKeys()
    {
        return {
            {QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"), QStringLiteral("1")},
            {QStringLiteral("Moznosti"), QStringLiteral("Slovencina"), QStringLiteral("1")},
            {QStringLiteral("Moznosti"), QStringLiteral("Velky"), QStringLiteral("0")},
            {QStringLiteral("Stavovy"), QStringLiteral("Sekundy"), QStringLiteral("5")},
            {QStringLiteral("Meniny"), QStringLiteral("Link"), QStringLiteral("Meniny.lnk")},
            {QStringLiteral("Odpocet"), QStringLiteral("Text"), QStringLiteral("Do Vianoc zostáva")},
        };
    }
    static QString section(int s) { return QStringLiteral("Zoznam%1").arg(s); }
    static QString name(int k) { return QStringLiteral("Polozka%1").arg(k); }
    static QString value(int s, int k)
    {
        return QStringLiteral("Hodnota %1.%2: ľščťžýáíé a ešte trochu textu navyše").arg(s).arg(k);
    }

    int m_sections, m_keys;
    IniFile m_ini;
    bool m_newHasOldKeys = false;
};

} // namespace

std::unique_ptr<Subject> makeSubject(FileKind kind, Size size)
{
    switch (kind) {
    case FileKind::Notes:
        return std::make_unique<NotesSubject>(size);
    case FileKind::Alerts:
        return std::make_unique<AlertsSubject>(size);
    case FileKind::Informations:
        return std::make_unique<InformationsSubject>(size);
    case FileKind::Settings:
        return std::make_unique<SettingsSubject>(size);
    }
    return nullptr;
}

const char* fileNameOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Notes:
        return "notes.dat";
    case FileKind::Alerts:
        return "reminder.dat";
    case FileKind::Informations:
        return "inf.dat";
    case FileKind::Settings:
        return "zorvanik.ini";
    }
    return "";
}
