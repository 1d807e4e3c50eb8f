// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/biorytmy.h"

#include "calendar/dialogs/colourbox.h"
#include "calendar/dialogs/dialogparts.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/documents/results.h"
#include "calendar/settings/calendarpalette.h"
#include "calendar/sky/printpic.h"
#include "calendar/sky/skytexts.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "platform/placement.h"
#include "platform/records.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
using tools::named;

const QDate kResetBirth(1970, 1, 1);
} // namespace

TfrmBiorytmy::TfrmBiorytmy(const Clock& clock, QWidget* parent) : QDialog(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("frmBiorytmy"));
    setWindowTitle(skytexts::kBiorytmyWindow);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    gbZobrazitBiorytmus = named(new QGroupBox(this), "gbZobrazitBiorytmus");
    chkFyzicky = named(new QCheckBox(gbZobrazitBiorytmus), "chkFyzicky");
    chkPsychicky = named(new QCheckBox(gbZobrazitBiorytmus), "chkPsychicky");
    chkDusevny = named(new QCheckBox(gbZobrazitBiorytmus), "chkDusevny");
    colbFyzicky = named(new ColourBox(false, gbZobrazitBiorytmus), "colbFyzicky");
    colbPsychicky = named(new ColourBox(false, gbZobrazitBiorytmus), "colbPsychicky");
    colbDusevny = named(new ColourBox(false, gbZobrazitBiorytmus), "colbDusevny");
    colbFyzicky->setSelected(colours::fromRgb(255, 0, 0));
    colbPsychicky->setSelected(colours::fromRgb(0, 128, 0));
    colbDusevny->setSelected(colours::fromRgb(0, 0, 255));
    const QIcon info = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    auto infoButton = [&](QWidget* parent, const char* name) {
        auto* b = named(new QToolButton(parent), name);
        b->setIcon(info);
        b->setAutoRaise(true);
        return b;
    };
    btnFyzicky = infoButton(gbZobrazitBiorytmus, "btnFyzicky");
    btnPsychicky = infoButton(gbZobrazitBiorytmus, "btnPsychicky");
    btnDusevny = infoButton(gbZobrazitBiorytmus, "btnDusevny");
    auto* cycles = new QGridLayout(gbZobrazitBiorytmus);
    QCheckBox* boxes[] = {chkFyzicky, chkPsychicky, chkDusevny};
    ColourBox* colourBoxes[] = {colbFyzicky, colbPsychicky, colbDusevny};
    QToolButton* infos[] = {btnFyzicky, btnPsychicky, btnDusevny};
    for (int i = 0; i < 3; ++i) {
        cycles->addWidget(boxes[i], i, 0);
        cycles->addWidget(colourBoxes[i], i, 1);
        cycles->addWidget(infos[i], i, 2);
    }

    gbDatumNarodenia = named(new QGroupBox(this), "gbDatumNarodenia");
    dtpNarodenie = tools::makeDatePicker(gbDatumNarodenia, "dtpNarodenie");
    (new QVBoxLayout(gbDatumNarodenia))->addWidget(dtpNarodenie);
    gbZobrazitMesiac = named(new QGroupBox(this), "gbZobrazitMesiac");
    dtpZobraz = tools::makeDatePicker(gbZobrazitMesiac, "dtpZobraz", QStringLiteral("M / yyyy"));
    (new QVBoxLayout(gbZobrazitMesiac))->addWidget(dtpZobraz);
    dtpNarodenie->setDate(kResetBirth);
    dtpZobraz->setDate(clock.today());

    gbGraf = named(new QGroupBox(this), "gbGraf");
    imgMain = named(new QLabel(gbGraf), "imgMain");
    imgMain->setFixedSize(biorhythm::kWidth, biorhythm::kHeight);
    BitBtn1 = infoButton(gbGraf, "BitBtn1");
    auto* graf = new QGridLayout(gbGraf);
    graf->addWidget(imgMain, 0, 0);
    graf->addWidget(BitBtn1, 0, 0, Qt::AlignRight | Qt::AlignBottom);

    btnKoniec = named(new QPushButton(this), "btnKoniec");
    btnUlozit = named(new QPushButton(this), "btnUlozit");
    btnTlac = named(new QPushButton(this), "btnTlac");
    btnKoniec->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(gbZobrazitBiorytmus);
    left->addWidget(gbDatumNarodenia);
    left->addWidget(gbZobrazitMesiac);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnUlozit);
    buttons->addWidget(btnTlac);
    buttons->addStretch();
    buttons->addWidget(btnKoniec);
    auto* right = new QVBoxLayout;
    right->addWidget(gbGraf);
    right->addLayout(buttons);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QCheckBox* box : boxes)
        connect(box, &QCheckBox::toggled, this, &TfrmBiorytmy::DrawKGraph);
    for (ColourBox* box : colourBoxes)
        connect(box, &ColourBox::selectedChanged, this, &TfrmBiorytmy::DrawKGraph);
    connect(dtpNarodenie, &QDateEdit::dateChanged, this, &TfrmBiorytmy::DrawKGraph);
    connect(dtpZobraz, &QDateEdit::dateChanged, this, &TfrmBiorytmy::DrawKGraph);
    connect(btnFyzicky, &QToolButton::clicked, this, [this] { showDocument("FYZICKYSK", "FYZICKYCZ"); });
    connect(btnPsychicky, &QToolButton::clicked, this,
            [this] { showDocument("PSYCHICKYSK", "PSYCHICKYCZ"); });
    connect(btnDusevny, &QToolButton::clicked, this, [this] { showDocument("DUSEVNYSK", "DUSEVNYCZ"); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { showDocument("BIORYTMYSK", "BIORYTMYCZ"); });
    connect(btnKoniec, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnUlozit, &QPushButton::clicked, this, &TfrmBiorytmy::btnUlozitClick);
    connect(btnTlac, &QPushButton::clicked, this, &TfrmBiorytmy::btnTlacClick);

    setChecks({true, true, true});
    applyLanguage(true);
    DrawKGraph();
}

void TfrmBiorytmy::applyLanguage(bool slovak)
{
    m_slovak = slovak;
    const auto c = skytexts::biorytmyCaptions(slovak);
    gbZobrazitBiorytmus->setTitle(c.gbZobrazitBiorytmus);
    chkFyzicky->setText(c.chkFyzicky);
    chkPsychicky->setText(c.chkPsychicky);
    chkDusevny->setText(c.chkDusevny);
    gbDatumNarodenia->setTitle(c.gbDatumNarodenia);
    gbZobrazitMesiac->setTitle(c.gbZobrazitMesiac);
    gbGraf->setTitle(c.gbGraf);
    btnKoniec->setText(c.btnKoniec);
    btnUlozit->setText(c.btnUlozit);
    btnTlac->setText(c.btnTlac);
    const std::pair<QToolButton*, QString> pictures[] = {{btnFyzicky, c.btnFyzicky},
                                                         {btnPsychicky, c.btnPsychicky},
                                                         {btnDusevny, c.btnDusevny},
                                                         {BitBtn1, c.BitBtn1}};
    for (const auto& [button, text] : pictures) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    colbFyzicky->setLanguage(slovak);
    colbPsychicky->setLanguage(slovak);
    colbDusevny->setLanguage(slovak);
    imgMain->setAccessibleName(c.gbGraf);
    // The pickers and colour boxes are named after their group and check box (without the "&").
    dtpNarodenie->setAccessibleName(c.gbDatumNarodenia);
    dtpZobraz->setAccessibleName(c.gbZobrazitMesiac);
    colbFyzicky->setAccessibleName(QString(c.chkFyzicky).remove(QLatin1Char('&')));
    colbPsychicky->setAccessibleName(QString(c.chkPsychicky).remove(QLatin1Char('&')));
    colbDusevny->setAccessibleName(QString(c.chkDusevny).remove(QLatin1Char('&')));
    DrawKGraph();
}

void TfrmBiorytmy::setChecks(const Checks& checks)
{
    chkFyzicky->setChecked(checks[biorhythm::Physical]);
    chkPsychicky->setChecked(checks[biorhythm::Psychical]);
    chkDusevny->setChecked(checks[biorhythm::Mental]);
}

TfrmBiorytmy::Checks TfrmBiorytmy::checks() const
{
    return {chkFyzicky->isChecked(), chkPsychicky->isChecked(), chkDusevny->isChecked()};
}

TfrmBiorytmy::Checks TfrmBiorytmy::open(bool slovak, bool reset, const Checks& checks,
                                        const tools::MonthColours& colours)
{
    applyLanguage(slovak);
    if (reset) {
        dtpNarodenie->setDate(kResetBirth);
        dtpZobraz->setDate(m_clock.today());
        DrawKGraph();
    }
    setChecks(checks);
    tools::CopyCalendarColours(dtpNarodenie, colours);
    tools::CopyCalendarColours(dtpZobraz, colours);
    exec();
    return this->checks();
}

std::array<QColor, biorhythm::kCycleCount> TfrmBiorytmy::curveColours() const
{
    return {colours::toColor(colbFyzicky->selected()), colours::toColor(colbPsychicky->selected()),
            colours::toColor(colbDusevny->selected())};
}

void TfrmBiorytmy::DrawKGraph()
{
    const biorhythm::Chart chart =
        biorhythm::layoutChart(dtpNarodenie->date(), dtpZobraz->date(), m_clock.today(), checks(), m_slovak);
    m_chart = biorhythm::chartImage(chart, curveColours());
    const int scale = std::max(1, int(std::ceil(imgMain->devicePixelRatioF() - 0.01)));
    imgMain->setPixmap(QPixmap::fromImage(scale == 1 ? m_chart : biorhythm::chartImage(chart, curveColours(), scale)));
    imgMain->setAccessibleDescription(skytexts::chartValuesInWords(dtpNarodenie->date(), dtpZobraz->date(), m_slovak));
}

void TfrmBiorytmy::saveChart(const QString& path) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_chart.save(&buffer, "BMP"))
        throw IoError(path + QStringLiteral(": ") +
                      QStringLiteral("the picture could not be encoded as BMP"));
    records::saveExport(path, bytes);
}

QString TfrmBiorytmy::saveFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}

void TfrmBiorytmy::btnUlozitClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("BMP File (*.bmp)"));
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    filedialogs::startIn(dialog, saveFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        saveChart(dialog.selectedFiles().first());
    } catch (const IoError& e) {
        if (m_error)
            m_error(e);
        else
            Application::showError(e.text(m_slovak), this);
    }
}

TfrmPrintPic* TfrmBiorytmy::frmPrintPic()
{
    if (!m_printPic) {
        m_printPic = new TfrmPrintPic(this);
        m_printPic->setWindowFlags(Qt::Window);
        m_printPic->hide();
    }
    return m_printPic;
}

void TfrmBiorytmy::printTo(QPrinter* printer)
{
    frmPrintPic()->setChart(m_chart, curveColours(), m_slovak);
    m_printPic->printTo(printer);
}

void TfrmBiorytmy::btnTlacClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(skytexts::kBiorytmyWindow);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(&printer);
}

void TfrmBiorytmy::showDocument(const char* slovak, const char* czech)
{
    if (m_viewer)
        m_viewer(QString::fromLatin1(slovak), QString::fromLatin1(czech));
    btnKoniec->setFocus();
}

void TfrmBiorytmy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnKoniec->setFocus();
    placement::centreNow(this);
}
