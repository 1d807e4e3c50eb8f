// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/znamenia.h"

namespace znamenia
{

namespace
{

// The texts are the program's own, letter for letter (double blanks included).
struct Tables {
    const SignTable westernSlovak = {
        QStringLiteral("Baran"),     QStringLiteral("Býk"),      QStringLiteral("Blíženci"),
        QStringLiteral("Rak"),       QStringLiteral("Lev"),      QStringLiteral("Panna"),
        QStringLiteral("Váhy"),      QStringLiteral("Škorpión"), QStringLiteral("Strelec"),
        QStringLiteral("Kozorožec"), QStringLiteral("Vodnár"),   QStringLiteral("Ryby"),
    };
    const SignTable westernCzech = {
        QStringLiteral("Skopec"),  QStringLiteral("Býk"),    QStringLiteral("Blíženci"),
        QStringLiteral("Rak"),     QStringLiteral("Lev"),    QStringLiteral("Panna"),
        QStringLiteral("Váhy"),    QStringLiteral("Štír"),   QStringLiteral("Střelec"),
        QStringLiteral("Kozoroh"), QStringLiteral("Vodnář"), QStringLiteral("Ryby"),
    };
    const SignTable chineseSlovak = {
        QStringLiteral("Potkan"), QStringLiteral("Byvol"), QStringLiteral("Tiger"), QStringLiteral("Králik"),
        QStringLiteral("Drak"),   QStringLiteral("Had"),   QStringLiteral("Kôň"),   QStringLiteral("Koza"),
        QStringLiteral("Opica"),  QStringLiteral("Kohút"), QStringLiteral("Pes"),   QStringLiteral("Sviňa"),
    };
    const SignTable chineseCzech = {
        QStringLiteral("Krysa"), QStringLiteral("Buvol"),  QStringLiteral("Tygr"), QStringLiteral("Králík"),
        QStringLiteral("Drak"),  QStringLiteral("Had"),    QStringLiteral("Kůň"),  QStringLiteral("Koza"),
        QStringLiteral("Opice"), QStringLiteral("Kohout"), QStringLiteral("Pes"),  QStringLiteral("Prase"),
    };
    const SignTable professionsSlovak = {
        QStringLiteral("obchodník (so starožitnostami), agent, obchodný cestujúci, vyšší alebo nižší "
                       "úradník,  účtovník, novinár, podnikateľ, hudobník, maliar, spisovateľ; Ale tiež: "
                       "úžerník, majiteľ záložne, kupliar, podvodník...kritik"),
        QStringLiteral("polnohospodár, sedliak, mechanik, majiteľ garáží, vyučený robotník, technik,  "
                       "remeselník, kreslič, ba i architekt, fotograf; kuchárka, letuška, zdravotná sestra, "
                       "kaderníčka, zubná technička, chirurg; Ale tiež: strážnik, diktátor...policajt"),
        QStringLiteral("majiteľ dielne, parašutista, automobilový závodník, matador, bádateľ, žoldnier, "
                       "vojak, revolucionár, podnikateľ, štátnik, gangster"),
        QStringLiteral(
            "obchodník, výtvarný návrhár, dekoratér, predavač, vedúci sekretariátu, novinár, herec, advokát, "
            "notár, sudca, právnik, špekulant, burzový maklér, bankár; diplomat, vyslanec...a penzista"),
        QStringLiteral("herec, umelec, predavač, priemyselník, architekt, lekár, advokát, gangster, kňaz, "
                       "prorok, vyslanec, politik, generálny riaditeľ - a národný hrdina"),
        QStringLiteral("učiteľ, profesor, spisovateľ, filozof, právnik, psychiater, politik, diplomat, "
                       "špekulant, filmová hviezda, jasnovidec, astrológ, veštec z karát, veštec z ruky"),
        QStringLiteral("odborný robotník, technik, predák, vodič nákladných áut, chemik, fyzik, geológ, "
                       "zubár, lekár, architekt, finančník, diplomat, politik, maliar, básnik; dobrodruh, "
                       "bádatel, kozmonaut; A dokonca: kaderník alebo barman"),
        QStringLiteral("remeselník, technik, záhradník, herec, umelec (divadlo, film, fotografia, "
                       "literatúra, poézia, maliarstvo, hudba, kabaret...atd.); Ale tiež: gigolo, callgirl, "
                       "parazit, tulák, alebo domáci priatel na vidieku"),
        QStringLiteral("Ak si dá námahu, zvládne všetky povolania; geniálny špekulant, všetkými masťami "
                       "mazaný obchodník, známy spisovateľ, filmový herec, diplomat, politik"),
        QStringLiteral("čašník, kuchár, majitel bufetu, agent, reklamný agent, kozmetička, dámska "
                       "kadernícka, zubár, chirurg, úradník, vojak, hasič, nočný strážnik, žandár; Ale tiež: "
                       "osobný strážca, kriminalista, vyhadzovač a učiteľ tanca"),
        QStringLiteral("odborár, priemyselník, prokurista, kritik, vychovávateľ, kňaz, spisovateľ, filozof, "
                       "mysliteľ, moralista, právnik, sudca, učenec, lekár, politik, tajný agent, Ale "
                       "predovšetkým: pravá ruka lavicového politika"),
        QStringLiteral("priemyselník, lekár, ucenec, architekt, filmový režisér, spisovateľ, básnik, maliar, "
                       "obchodník; Ale tiež: komik, artista, klaun, spevák"),
    };
    const SignTable professionsCzech = {
        QStringLiteral("obchodník (se starožitnostemi), agent, obchodní cestujíci, vyšší alebo nišší "
                       "úředník,  účtovník, novinář, podnikatel, hudebník, malíř, spisovatel; Ale taky: "
                       "úžerník, majitel záložny, kuplíř, podvodník...kritik"),
        QStringLiteral("polnohospodář, sedlák, mechanik, majitel garáží, vyučený robotník, technik,  "
                       "řemeslník, křeslič, ba i architekt, fotograf; kuchařka, letuška, zdravotní sestra, "
                       "kadeřnice, zubní technička, chirurg; Ale taky: strážník, diktátor...policajt"),
        QStringLiteral("majitel dílny, parašutista, automobilový závodník, matador, bádatel, žoldníř, voják, "
                       "revolucionář, podnikatel, státník, gangstr"),
        QStringLiteral("obchodník, výtvarní návrhář, dekoratér, prodavač, vedoucí sekretariátu, novinář, "
                       "herec, advokát, notář, soudce, právník, špekulant, burzovní makléř, bankéř; "
                       "diplomat, vyslanec...a penzista"),
        QStringLiteral("herec, umělec, prodavač, průmyslník, architekt, lekář, advokát, gangstr, kněz, "
                       "prorok, vyslanec, politik, generální ředitel - a národní hrdina"),
        QStringLiteral("učitel, profesor, spisovatel, filozof, právník, psychiatr, politik, diplomat, "
                       "špekulant, filmová hvězda, jasnovidec, astrolog, veštec z karet, veštec z ruky"),
        QStringLiteral("odborný robotník, technik, předák, řidič nákladních aut, chemik, fyzik, geolók, "
                       "zubař, lékař, architekt, finančník, diplomat, politik, malíř, básník; dobrodruh, "
                       "bádatel, kozmonaut; A dokonce: kadeřník anebo barman"),
        QStringLiteral("řemeslník, technik, záhradník, herec, umnělec (divadlo, film, fotografie, "
                       "literatúra, poezie, malířství, hudba, kabaret...atd.); Ale taky: gigolo, callgirl, "
                       "parazit, tulák, anebo domáci přítel na venkově"),
        QStringLiteral("Jestli si dá námahu, zvládne všechny povolání; geniální špekulant, všemi masťami "
                       "mazaný obchodník, známý spisovatel, filmový herec, diplomat, politik"),
        QStringLiteral("číšník, kuchař, majitel bufetu, agent, reklamní agent, kozmetička, dámska kadeřnice, "
                       "zubař, chirurg, úředník, vojk, hasič, noční strážník, žandář; Ale taky: osobní "
                       "strážce, kriminalista, vyhazovač a učitel tance"),
        QStringLiteral("odborář, průmyslník, prokurista, kritik, vychovávatel, kněz, spisovatel, filozof, "
                       "myslitel, moralista, právník, soudcw, učenec, lékař, politik, tajný agent; Ale "
                       "především: pravá ruka levicového politika"),
        QStringLiteral("průmyslník, lékař, učenec, architekt, filmový režiséř, spisovatel, básník, malíř, "
                       "obchodník; Ale taky: komik, artista, klaun, spěvák"),
    };
};

const Tables& tables()
{
    static const Tables instance;
    return instance;
}

QString entry(const SignTable& table, int sign)
{
    return sign >= 1 && sign <= kSignCount ? table[sign - 1] : QString();
}

} // namespace

const SignTable& WesternNames(bool slovak)
{
    return slovak ? tables().westernSlovak : tables().westernCzech;
}
const SignTable& ChineseNames(bool slovak)
{
    return slovak ? tables().chineseSlovak : tables().chineseCzech;
}
const SignTable& Professions(bool slovak)
{
    return slovak ? tables().professionsSlovak : tables().professionsCzech;
}

QString WesternName(bool slovak, int sign)
{
    return entry(WesternNames(slovak), sign);
}
QString ChineseName(bool slovak, int sign)
{
    return entry(ChineseNames(slovak), sign);
}
QString ProfessionsText(bool slovak, int sign)
{
    return entry(Professions(slovak), sign);
}

} // namespace znamenia
