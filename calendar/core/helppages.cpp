#include "helppages.h"

#include "ioerror.h"

#include <QDir>
#include <QSaveFile>

namespace helppages
{

namespace
{

const char kSlovak[] = R"(<!DOCTYPE html>
<html lang="sk"><head><meta charset="utf-8"><title>Zorvanik Pro 2.0 – Pomoc</title>
<style>body{font-family:sans-serif;max-width:46em;margin:2em auto;line-height:1.45}kbd{border:1px solid #999;border-radius:3px;padding:0 .3em}</style>
</head><body>
<h1>Zorvanik Pro 2.0</h1>
<p>Zorvanik ukazuje mesačný kalendár a pod ním mená, ktoré majú meniny vo vybraný deň a v nasledujúci deň,
podľa slovenského alebo českého kalendára mien.</p>
<h2>Hlavné okno</h2>
<ul>
<li>Kliknutím na deň v kalendári ho vyberiete. Dvojklik ukáže v stavovom riadku, koľký je to deň v roku a koľko dní zostáva do konca roka.</li>
<li>Tlačidlá nad kalendárom posúvajú vybraný deň o rok, mesiac, týždeň alebo deň dozadu a dopredu; prostredné tlačidlo vráti dnešný deň.
Pri posune o mesiac alebo rok sa deň, ktorý v cieľovom mesiaci nie je (napríklad 31. január o mesiac ďalej), zmení na posledný deň mesiaca.</li>
<li>Pravým tlačidlom myši na kalendári otvoríte ponuku: prejsť na iný rok, na dnešný deň, na veľkonočný piatok, na Vianoce (24.12) alebo na Silvestra.</li>
<li>Stavový riadok ukazuje vľavo kalendár mien (SK alebo CZ) a vpravo striedavo poradie dňa v roku a vaše informácie, napríklad „41 dní do Vianoc“.</li>
</ul>
<h2>Ponuka Súbor</h2>
<ul>
<li>České mená <kbd>F5</kbd>, Slovenské mená <kbd>F6</kbd>: kalendár mien.</li>
<li>Číslovať týždne, Vypísať dnešný deň, Zakrúžkovať dnešný deň: vzhľad kalendára.</li>
<li>Česká verzia programu <kbd>Ctrl+F5</kbd>, Slovenská verzia programu <kbd>Ctrl+F6</kbd>: jazyk programu.</li>
<li>Koniec: uloží nastavenia a ukončí program.</li>
</ul>
<h2>Informácie v stavovom riadku</h2>
<p>V ponuke Rozšírené pridáte odpočítavanie k najbližšiemu veľkonočnému piatku, k Vianociam alebo k inému dňu,
počítané vo všetkých dňoch alebo iba v pracovných dňoch, a nastavíte, po koľkých sekundách sa informácie striedajú
(0 sekúnd: riadok sa nestrieda). Zmeny sa uložia tlačidlom OK.</p>
<h2>Kde sú súbory</h2>
<p>Nastavenia: <code>~/.config/zorvanik/zorvanik.ini</code>. Informácie stavového riadku: <code>~/.local/share/zorvanik/inf.dat</code>.</p>
</body></html>
)";

const char kCzech[] = R"(<!DOCTYPE html>
<html lang="cs"><head><meta charset="utf-8"><title>Zorvanik Pro 2.0 – Nápověda</title>
<style>body{font-family:sans-serif;max-width:46em;margin:2em auto;line-height:1.45}kbd{border:1px solid #999;border-radius:3px;padding:0 .3em}</style>
</head><body>
<h1>Zorvanik Pro 2.0</h1>
<p>Zorvanik ukazuje měsíční kalendář a pod ním jména, která mají jmeniny ve vybraný den a v následující den,
podle slovenského nebo českého kalendáře jmen.</p>
<h2>Hlavní okno</h2>
<ul>
<li>Kliknutím na den v kalendáři jej vyberete. Dvojklik ukáže ve stavovém řádku, kolikátý je to den v roce a kolik dní zbývá do konce roku.</li>
<li>Tlačítka nad kalendářem posouvají vybraný den o rok, měsíc, týden nebo den dozadu a dopředu; prostřední tlačítko vrátí dnešní den.
Při posunu o měsíc nebo rok se den, který v cílovém měsíci není (například 31. leden o měsíc dál), změní na poslední den měsíce.</li>
<li>Pravým tlačítkem myši na kalendáři otevřete nabídku: přejít na jiný rok, na dnešní den, na Velký pátek, na Vánoce (24.12) nebo na Silvestra.</li>
<li>Stavový řádek ukazuje vlevo kalendář jmen (SK nebo CZ) a vpravo střídavě pořadí dne v roce a vaše informace, například „41 dnů do Vánoc“.</li>
</ul>
<h2>Nabídka Soubor</h2>
<ul>
<li>Česká jména <kbd>F5</kbd>, Slovenská jména <kbd>F6</kbd>: kalendář jmen.</li>
<li>Číslovat týdny, Vypsat dnešní den, Zakroužkovat dnešní den: vzhled kalendáře.</li>
<li>Česká verze programu <kbd>Ctrl+F5</kbd>, Slovenská verze programu <kbd>Ctrl+F6</kbd>: jazyk programu.</li>
<li>Konec: uloží nastavení a ukončí program.</li>
</ul>
<h2>Informace ve stavovém řádku</h2>
<p>V nabídce Rozšířené přidáte odpočítávání k nejbližšímu Velkému pátku, k Vánocům nebo k jinému dni,
počítané ve všech dnech nebo jen v pracovních dnech, a nastavíte, po kolika sekundách se informace střídají
(0 sekund: řádek se nestřídá). Změny se uloží tlačítkem OK.</p>
<h2>Kde jsou soubory</h2>
<p>Nastavení: <code>~/.config/zorvanik/zorvanik.ini</code>. Informace stavového řádku: <code>~/.local/share/zorvanik/inf.dat</code>.</p>
</body></html>
)";

} // namespace

QByteArray page(Language language)
{
    return QByteArray(language == Language::Slovak ? kSlovak : kCzech);
}

QString writeHelp(const QString& folder, Language language)
{
    if (!QDir().mkpath(folder))
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder),
                                                   QStringLiteral("cannot create the folder")));
    const QString path = folder + (language == Language::Slovak ? QStringLiteral("/zorvanikpro-sk.html")
                                                                : QStringLiteral("/zorvanikpro-cz.html"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page(language)) < 0 || !file.commit())
        throw IoError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return path;
}

} // namespace helppages
