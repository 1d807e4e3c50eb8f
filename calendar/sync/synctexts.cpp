// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/synctexts.h"

#include "calendar/sync/eventmapping.h"

#include "platform/datevalue.h"

#include <QLocale>

namespace calsync
{

QString failureText(Failure failure, bool slovak)
{
    switch (failure) {
    case Failure::None: return {};
    case Failure::Network:
        return slovak ? QStringLiteral("Spojenie so serverom zlyhalo alebo sa prerušilo.")
                      : QStringLiteral("Spojení se serverem selhalo nebo se přerušilo.");
    case Failure::Unauthorized:
        return slovak ? QStringLiteral("Server odmietol meno alebo heslo.")
                      : QStringLiteral("Server odmítl jméno nebo heslo.");
    case Failure::Forbidden:
        return slovak ? QStringLiteral("Server nepovolil prístup ku kalendáru.")
                      : QStringLiteral("Server nepovolil přístup ke kalendáři.");
    case Failure::NotFound:
        return slovak ? QStringLiteral("Kalendár sa na serveri nenašiel.")
                      : QStringLiteral("Kalendář se na serveru nenašel.");
    case Failure::Server:
        return slovak ? QStringLiteral("Server ohlásil chybu.") : QStringLiteral("Server ohlásil chybu.");
    case Failure::Certificate:
        return slovak ? QStringLiteral("Certifikát servera nie je dôveryhodný, spojenie bolo odmietnuté.")
                      : QStringLiteral("Certifikát serveru není důvěryhodný, spojení bylo odmítnuto.");
    case Failure::Protocol:
        return slovak ? QStringLiteral("Server neodpovedá ako kalendár CalDAV.")
                      : QStringLiteral("Server neodpovídá jako kalendář CalDAV.");
    case Failure::Busy:
        return slovak ? QStringLiteral("Iná synchronizácia práve beží.") : QStringLiteral("Jiná synchronizace právě běží.");
    case Failure::LocalFile:
        return slovak ? QStringLiteral("Súbor sa nedal prečítať alebo zapísať.")
                      : QStringLiteral("Soubor se nepodařilo přečíst nebo zapsat.");
    }
    return {};
}

QString questionText(RunResult::Ask ask, Group group, bool slovak)
{
    const bool notes = group == Group::Note;
    switch (ask) {
    case RunResult::Ask::None: return {};
    case RunResult::Ask::LocalEmptied:
        if (slovak)
            return notes ? QStringLiteral("Na tomto počítači nie je žiadna poznámka, hoci na serveri ešte sú. Vymazať ich aj na serveri?")
                         : QStringLiteral("Na tomto počítači nie je žiadne upozornenie, hoci na serveri ešte sú. Vymazať ich aj na serveri?");
        return notes ? QStringLiteral("Na tomto počítači není žádná poznámka, ačkoli na serveru ještě jsou. Vymazat je i na serveru?")
                     : QStringLiteral("Na tomto počítači není žádné upozornění, ačkoli na serveru ještě jsou. Vymazat je i na serveru?");
    case RunResult::Ask::ServerEmptied:
        return slovak ? QStringLiteral("Kalendár na serveri je prázdny, hoci pri poslednej synchronizácii v ňom položky boli. "
                                       "Vymazať ich aj na tomto počítači?")
                      : QStringLiteral("Kalendář na serveru je prázdný, ačkoli při poslední synchronizaci v něm položky byly. "
                                       "Vymazat je i na tomto počítači?");
    case RunResult::Ask::NewAddress:
        return slovak ? QStringLiteral("Kalendár má inú adresu než pri poslednej synchronizácii. Spojiť poznámky a upozornenia "
                                       "s týmto kalendárom? Nič sa nevymaže.")
                      : QStringLiteral("Kalendář má jinou adresu než při poslední synchronizaci. Spojit poznámky a upozornění "
                                       "s tímto kalendářem? Nic se nevymaže.");
    }
    return {};
}

QString resultText(const RunResult& r, bool slovak)
{
    if (r.status == RunResult::Asked)
        return questionText(r.ask, r.askGroup, slovak);
    if (r.status == RunResult::Failed) {
        QString text = failureText(r.failure, slovak);
        if (r.failure == Failure::LocalFile && r.localError)
            text = r.localError->text(slovak);
        return text + u' ' +
               (slovak ? QStringLiteral("Čo sa neodoslalo, odošle sa pri ďalšej synchronizácii.")
                       : QStringLiteral("Co se neodeslalo, odešle se při další synchronizaci."));
    }
    return slovak ? QStringLiteral("Synchronizácia je hotová: odoslané %1, prijaté %2.").arg(r.sent).arg(r.received)
                  : QStringLiteral("Synchronizace je hotová: odesláno %1, přijato %2.").arg(r.sent).arg(r.received);
}

QStringList conflictTexts(const RunResult& r, bool slovak)
{
    QStringList out;
    for (const Conflict& c : r.conflicts) {
        QString what;
        if (const std::optional<NoteKey> key = noteKeyOf(c.uid)) {
            const QString day = datevalue::formatShort(datevalue::toDate(key->day));
            what = slovak ? (key->isPrivate ? QStringLiteral("Súkromná poznámka %1") : QStringLiteral("Služobná poznámka %1")).arg(day)
                          : (key->isPrivate ? QStringLiteral("Soukromá poznámka %1") : QStringLiteral("Služební poznámka %1")).arg(day);
        } else {
            what = slovak ? QStringLiteral("Upozornenie") : QStringLiteral("Upozornění");
        }
        QString kept = c.kept;
        if (c.group == Group::Alert)
            if (const std::optional<AlertFields> f = parseAlertValue(c.kept))
                kept = f->message;
        out << (slovak ? QStringLiteral("%1 sa zmenila tu aj na serveri; ponechané sú oba texty: %2")
                       : QStringLiteral("%1 se změnila zde i na serveru; ponechány jsou oba texty: %2"))
                   .arg(what, kept);
    }
    return out;
}

QString notTakenText(const RunResult& r, bool slovak)
{
    if (r.notTaken.isEmpty())
        return {};
    QStringList names;
    for (const ForeignEvent& e : r.notTaken)
        names << (e.summary.isEmpty() ? QStringLiteral("?") : e.summary);
    return (slovak ? QStringLiteral("Udalosti, ktoré upozornenia nevedia uchovať, zostali na serveri bez zmeny: %1")
                   : QStringLiteral("Události, které upozornění neumějí uchovat, zůstaly na serveru beze změny: %1"))
        .arg(names.join(QStringLiteral(", ")));
}

QString lastSyncText(const QDateTime& when, bool slovak)
{
    const QString day = datevalue::formatShort(when.date());
    const QString time = when.time().toString(QStringLiteral("HH:mm"));
    return slovak ? QStringLiteral("Synchronizované %1 o %2").arg(day, time)
                  : QStringLiteral("Synchronizováno %1 v %2").arg(day, time);
}

QString runningText(int done, int total, bool slovak)
{
    const QString running = slovak ? QStringLiteral("Synchronizujem…") : QStringLiteral("Synchronizuji…");
    if (total <= 0)
        return running;
    // Thousands apart as the language writes them (20 000).
    const QLocale locale(slovak ? QLocale::Slovak : QLocale::Czech);
    return running + u' ' + locale.toString(done) + QStringLiteral(" z ") + locale.toString(total);
}

QString notSetUpText(bool slovak)
{
    return slovak ? QStringLiteral("Synchronizácia s kalendárom nie je nastavená (Súbor > Synchronizácia s kalendárom).")
                  : QStringLiteral("Synchronizace s kalendářem není nastavená (Soubor > Synchronizace s kalendářem).");
}

QString noPasswordText(bool slovak)
{
    return slovak ? QStringLiteral("Heslo k účtu sa v úložisku hesiel nenašlo alebo je úložisko nedostupné.")
                  : QStringLiteral("Heslo k účtu se v úložišti hesel nenašlo nebo je úložiště nedostupné.");
}

QString plainHttpText(bool slovak)
{
    return slovak ? QStringLiteral("Nešifrované spojenie (http://) je povolené len k tomuto počítaču, inak len s vaším súhlasom.")
                  : QStringLiteral("Nešifrované spojení (http://) je povoleno jen k tomuto počítači, jinak jen s vaším souhlasem.");
}

} // namespace calsync
