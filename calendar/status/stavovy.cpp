// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/status/stavovy.h"

#include "calendar/dialogs/command.h"
#include "calendar/dialogs/dialogparts.h"
#include "calendar/settings/calendarcolours.h"
#include "calendar/settings/calendarpalette.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "platform/placement.h"
#include "rules/dorvex.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace
{
QString pick(Language language, const char16_t* slovak, const char16_t* czech)
{
    return QString::fromUtf16(language == Language::Slovak ? slovak : czech);
}
} // namespace

// The list's lines, made when the view shows them: a file of a hundred thousand informations opens
// the dialog as fast as one of ten (one widget item a line took seconds and hundreds of megabytes).
class TfrmStavovy::Lines : public QAbstractListModel
{
public:
    Lines(const TInformacie& list, const Language& language, QObject* parent)
        : QAbstractListModel(parent), m_list(list), m_language(language)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(std::min<qsizetype>(m_list.Count(), INT_MAX));
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
            return {};
        return TInformacie::ItemText(m_list.Item(index.row()), m_language);
    }
    // The list changed under the view.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const TInformacie& m_list;
    const Language& m_language;
};

TfrmStavovy::TfrmStavovy(const QString& infFile, core::SettingsStore& settings, const QDate& today,
                         QWidget* parent)
    : QDialog(parent), m_infFile(infFile), m_settings(settings), m_today(today)
{
    setObjectName(QStringLiteral("frmStavovy"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    placement::centreOnScreen(this);

    gbInformacie = tools::named(new QGroupBox(this), "gbInformacie");
    lbInformacie = tools::named(new QListView(gbInformacie), "lbInformacie");
    m_lines = new Lines(m_list, m_language, this);
    lbInformacie->setModel(m_lines);
    lbInformacie->setUniformItemSizes(true);
    lbInformacie->setSelectionMode(QAbstractItemView::SingleSelection);
    lbInformacie->setMinimumHeight(lbInformacie->fontMetrics().height() * 6);
    (new QVBoxLayout(gbInformacie))->addWidget(lbInformacie);

    gbNova = tools::named(new QGroupBox(this), "gbNova");
    radVelkaNoc = tools::named(new QRadioButton(gbNova), "radVelkaNoc");
    radVianoce = tools::named(new QRadioButton(gbNova), "radVianoce");
    radIny = tools::named(new QRadioButton(gbNova), "radIny");
    // Any date a date field takes (Qt's own range for it).
    dtpIny = tools::datePicker(gbNova, "dtpIny", QDate(1752, 9, 14), QDate(9999, 12, 31));
    dtpIny->installEventFilter(this);
    for (QObject* child : dtpIny->children())
        child->installEventFilter(this);
    lblText = tools::named(new QLabel(gbNova), "lblText");
    lblediText = tools::named(new QLineEdit(gbNova), "lblediText");
    lblediText->setMaxLength(informacie::kTextCapacity);
    lblText->setBuddy(lblediText);

    gbDruh = tools::named(new QGroupBox(gbNova), "gbDruh");
    radVsetky = tools::named(new QRadioButton(gbDruh), "radVsetky");
    radPracovne = tools::named(new QRadioButton(gbDruh), "radPracovne");
    auto* druhBox = new QVBoxLayout(gbDruh);
    druhBox->addWidget(radVsetky);
    druhBox->addWidget(radPracovne);

    auto* novaGrid = new QGridLayout(gbNova);
    novaGrid->addWidget(radVelkaNoc, 0, 0, 1, 2);
    novaGrid->addWidget(radVianoce, 1, 0, 1, 2);
    novaGrid->addWidget(radIny, 2, 0);
    novaGrid->addWidget(dtpIny, 2, 1);
    novaGrid->addWidget(lblText, 3, 0, 1, 2);
    novaGrid->addWidget(lblediText, 4, 0, 1, 2);
    novaGrid->addWidget(gbDruh, 0, 2, 5, 1);
    novaGrid->setColumnStretch(1, 1);

    gbNastavenia = tools::named(new QGroupBox(this), "gbNastavenia");
    lblStriedat = tools::named(new QLabel(gbNastavenia), "lblStriedat");
    seSekund = tools::named(new QSpinBox(gbNastavenia), "seSekund");
    // Any whole number of seconds the timer can count in milliseconds; 0 keeps the line still.
    seSekund->setRange(0, INT_MAX / 1000);
    lblStriedat->setBuddy(seSekund);
    lblSekund = tools::named(new QLabel(gbNastavenia), "lblSekund");
    chkUkazovat = tools::named(new QCheckBox(gbNastavenia), "chkUkazovat");
    auto* nastBox = new QVBoxLayout(gbNastavenia);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(lblStriedat);
    periodRow->addWidget(seSekund);
    periodRow->addWidget(lblSekund);
    periodRow->addStretch(1);
    nastBox->addLayout(periodRow);
    nastBox->addWidget(chkUkazovat);

    gbMoznosti = tools::named(new QGroupBox(this), "gbMoznosti");
    btnOK = tools::named(new QPushButton(gbMoznosti), "btnOK");
    btnStorno = tools::named(new QPushButton(gbMoznosti), "btnStorno");
    btnOdobrat = tools::named(new QPushButton(gbMoznosti), "btnOdobrat");
    btnPridat = tools::named(new QPushButton(gbMoznosti), "btnPridat");
    btnOK->setDefault(true);
    for (QPushButton* b : {btnStorno, btnOdobrat, btnPridat})
        b->setAutoDefault(false);
    auto* moznostiBox = new QVBoxLayout(gbMoznosti);
    moznostiBox->addWidget(btnPridat);
    moznostiBox->addWidget(btnOdobrat);
    moznostiBox->addStretch(1);
    moznostiBox->addWidget(btnOK);
    moznostiBox->addWidget(btnStorno);

    auto* grid = new QGridLayout(this);
    grid->addWidget(gbInformacie, 0, 0, 1, 2);
    grid->addWidget(gbNova, 1, 0);
    grid->addWidget(gbNastavenia, 2, 0);
    grid->addWidget(gbMoznosti, 1, 1, 2, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(radVelkaNoc, &QRadioButton::clicked, this, &TfrmStavovy::radVelkaNocClick);
    connect(radVianoce, &QRadioButton::clicked, this, &TfrmStavovy::radVianoceClick);
    connect(btnPridat, &QPushButton::clicked, this, &TfrmStavovy::btnPridatClick);
    connect(btnOdobrat, &QPushButton::clicked, this, &TfrmStavovy::btnOdobratClick);
    // A list or settings file that cannot be written is reported over the dialog, which stays open.
    connect(btnOK, &QPushButton::clicked, this,
            [this] { core::runCommand(this, m_language, [this] { btnOKClick(); }); });
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    dtpIny->setDate(today);
    radIny->setChecked(true);
    radVsetky->setChecked(true);
}

void TfrmStavovy::prepare(Language language, const tools::MonthColours& colours, const QDate& today)
{
    m_language = language;
    m_today = today;
    auto t = [language](const char16_t* sk, const char16_t* cz) { return pick(language, sk, cz); };
    setWindowTitle(t(u"Informácie v stavovom riadku", u"Informace ve stavovém řádku"));
    gbInformacie->setTitle(t(u"Informácie:", u"Informace:"));
    gbNova->setTitle(t(u"Nová informácia:", u"Nová informace:"));
    gbNastavenia->setTitle(t(u"Nastavenia:", u"Nastavení:"));
    lblText->setText(t(u"Text informácie:", u"Text informace:"));
    lblStriedat->setText(t(u"Striedať každých", u"Střídat každých"));
    lblSekund->setText(t(u"sekúnd", u"sekund"));
    chkUkazovat->setText(t(u"Ukazovať spolu s meninami", u"Ukazovat spolu s jmeninami"));
    radVelkaNoc->setText(t(u"Najbližší veľkonočný piatok", u"Nejbližší velikonoční pátek"));
    radVianoce->setText(t(u"Najbližšie vianoce (24.12)", u"Nejbližší vánoce (24.12)"));
    radIny->setText(t(u"Iný deň:", u"Jinej deň:"));
    btnOdobrat->setText(t(u"Odobrať o&značenú", u"Odebrat o&značenou"));
    btnPridat->setText(t(u"&Pridať novú", u"&Přidat novou"));
    gbDruh->setTitle(t(u"Druh dní:", u"Druh dnů:"));
    radVsetky->setText(t(u"Všetky dni", u"Všechny dny"));
    radPracovne->setText(t(u"Iba pracovné", u"Jen pracovní"));
    gbMoznosti->setTitle(QStringLiteral("Možnosti:"));
    btnOK->setText(QStringLiteral("&OK"));
    btnStorno->setText(QStringLiteral("&Storno"));

    // Names for screen readers: each group its own title (a group inside a group would otherwise be
    // announced with its parent's), and the controls that carry no text of their own.
    for (QGroupBox* group : {gbInformacie, gbNova, gbDruh, gbNastavenia, gbMoznosti})
        group->setAccessibleName(group->title());
    lbInformacie->setAccessibleName(t(u"Zoznam informácií", u"Seznam informací"));
    dtpIny->setAccessibleName(radIny->text());
    lblediText->setAccessibleName(lblText->text());
    seSekund->setAccessibleName(lblStriedat->text() + QLatin1Char(' ') + lblSekund->text());

    const QLocale locale = language == Language::Slovak ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                                        : QLocale(QLocale::Czech, QLocale::CzechRepublic);
    dtpIny->setLocale(locale);
    dtpIny->calendarWidget()->setLocale(locale);
    dtpIny->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    tools::CopyCalendarColours(dtpIny, colours);

    const core::Settings& s = m_settings.load();
    seSekund->setValue(s.sekundy);
    chkUkazovat->setChecked(s.stavovyMeniny);

    m_list = TInformacie();
    try {
        m_list.LoadFromFile(m_infFile);
    } catch (...) {
        fillList();
        throw;
    }
    fillList();
}

void TfrmStavovy::fillList()
{
    m_lines->reload();
}

int TfrmStavovy::rowCount() const
{
    return m_lines->rowCount();
}

QString TfrmStavovy::rowText(int row) const
{
    return m_lines->data(m_lines->index(row), Qt::DisplayRole).toString();
}

int TfrmStavovy::currentRow() const
{
    const QModelIndex current = lbInformacie->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TfrmStavovy::setCurrentRow(int row)
{
    lbInformacie->setCurrentIndex(m_lines->index(row));
}

void TfrmStavovy::warn(const QString& slovak, const QString& czech)
{
    QMessageBox::warning(this, windowTitle(), m_language == Language::Slovak ? slovak : czech,
                         QMessageBox::Ok);
}

void TfrmStavovy::radVelkaNocClick()
{
    dtpIny->setDate(datevalue::toDate(NextEaster(datevalue::fromDate(m_today))));
    lblediText->setText(pick(m_language, u"Veľkej noci", u"Velikonoc"));
}

void TfrmStavovy::radVianoceClick()
{
    dtpIny->setDate(datevalue::toDate(NextChristmas(datevalue::fromDate(m_today))));
    lblediText->setText(pick(m_language, u"Vianoc", u"Vánoc"));
}

bool TfrmStavovy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        radIny->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void TfrmStavovy::btnPridatClick()
{
    if (lblediText->text().isEmpty()) {
        warn(QStringLiteral("Nezadali ste text informácie"), QStringLiteral("Nezadali jste text informace"));
        return;
    }
    TInformaciaRec record;
    record.EventKind = radVelkaNoc->isChecked() ? 0 : radVianoce->isChecked() ? 1 : 3;
    record.DayKind = radPracovne->isChecked() ? 1 : 0;
    record.Date = datevalue::fromDate(dtpIny->date());
    record.Text = lblediText->text();
    m_list.AddItem(record);
    fillList();
}

void TfrmStavovy::btnOdobratClick()
{
    const int row = currentRow();
    if (row < 0 || row >= m_list.Count() || !lbInformacie->selectionModel()->hasSelection()) {
        warn(QStringLiteral("Nebola vybratá žiadna položka"), QStringLiteral("Nebyla vybraná žádná položka"));
        return;
    }
    m_list.DeleteItem(row);
    fillList();
    if (rowCount() > 0)
        setCurrentRow(std::min(row, rowCount() - 1));
}

void TfrmStavovy::btnOKClick()
{
    const QString kept = m_list.SaveOrRemove(m_infFile);
    if (!kept.isEmpty())
        Application::showInformation(
            (m_language == Language::Slovak ? QStringLiteral("Poškodený súbor %1 bol odložený ako %2.")
                                            : QStringLiteral("Poškozený soubor %1 byl odložen jako %2."))
                .arg(QDir::toNativeSeparators(m_infFile), QDir::toNativeSeparators(kept)),
            this);
    m_settings.saveStatusLine(seSekund->value(), chkUkazovat->isChecked());
    accept();
}
