// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calculators/dmr.h"

#include "calendar/settings/calendarpalette.h"
#include "platform/colours.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

TfrmDMR::TfrmDMR(const QDate& today, tools::ResultSink sink, QWidget* parent)
    : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmDMR"));
    setWindowTitle(tools::dayCountCaption(Language::Slovak));

    gbOd = new QGroupBox(QStringLiteral("Od:"), this);
    gbOd->setObjectName(QStringLiteral("gbOd"));
    dtpOd = tools::makeDatePicker(gbOd, "dtpOd");
    dtpOd->setAccessibleName(QStringLiteral("Od"));
    (new QVBoxLayout(gbOd))->addWidget(dtpOd);
    gbDo = new QGroupBox(QStringLiteral("Do:"), this);
    gbDo->setObjectName(QStringLiteral("gbDo"));
    dtpDo = tools::makeDatePicker(gbDo, "dtpDo");
    dtpDo->setAccessibleName(QStringLiteral("Do"));
    (new QVBoxLayout(gbDo))->addWidget(dtpDo);

    gbMoznosti = new QGroupBox(this);
    gbMoznosti->setObjectName(QStringLiteral("gbMoznosti"));
    chkPodrobny = new QCheckBox(tools::detailedCaption(Language::Slovak), gbMoznosti);
    chkPodrobny->setObjectName(QStringLiteral("chkPodrobny"));
    Button1 = tools::makeButton(gbMoznosti, "Button1", QStringLiteral("&OK"), true);
    btnStorno = tools::makeButton(gbMoznosti, "btnStorno", QStringLiteral("&Storno"));
    auto* options = new QHBoxLayout(gbMoznosti);
    options->addWidget(chkPodrobny, 1);
    options->addWidget(Button1);
    options->addWidget(btnStorno);

    gbUpozornenie = new QGroupBox(tools::warningCaption(Language::Slovak), this);
    gbUpozornenie->setObjectName(QStringLiteral("gbUpozornenie"));
    Memo1 = new QPlainTextEdit(gbUpozornenie);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(tools::warningCaption(Language::Slovak));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(8);
    Memo1->setFont(verdana);
    QPalette red = Memo1->palette();
    red.setColor(QPalette::Text, colours::readableOn(Qt::red, red.color(QPalette::Base), red));
    Memo1->setPalette(red);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5 + 12);
    (new QVBoxLayout(gbUpozornenie))->addWidget(Memo1);

    auto* dates = new QHBoxLayout;
    dates->addWidget(gbOd);
    dates->addWidget(gbDo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(gbMoznosti);
    layout->addWidget(gbUpozornenie);
    setLeastWidth(420);

    dtpOd->setDate(today);
    dtpDo->setDate(today);
    connect(Button1, &QPushButton::clicked, this, &TfrmDMR::Button1Click);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmDMR::btnStornoClick);
}

void TfrmDMR::prepareDayCount(Language language, const tools::MonthColours& colours)
{
    m_language = language;
    setWindowTitle(tools::dayCountCaption(language));
    chkPodrobny->setText(tools::detailedCaption(language));
    CountCalendarDays = true;
    chkPodrobny->setEnabled(false);
    // Only the pickers and the option row: the warning belongs to the working-day count.
    gbUpozornenie->hide();
    tools::CopyCalendarColours(dtpOd, colours);
    tools::CopyCalendarColours(dtpDo, colours);
}

void TfrmDMR::prepareWorkingDays(Language language, const QDate& tablesDate, holidaylaw::RuleSet rules)
{
    m_language = language;
    m_rules = rules;
    Memo1->clear();
    chkPodrobny->setText(tools::detailedCaption(language));
    gbUpozornenie->setTitle(tools::warningCaption(language));
    Memo1->setAccessibleName(tools::warningCaption(language));
    Memo1->appendPlainText(tools::holidayTablesWarning(language, tablesDate, rules));
    Memo1->moveCursor(QTextCursor::Start);
    CountCalendarDays = false;
    chkPodrobny->setEnabled(true);
    gbUpozornenie->show();
}

void TfrmDMR::Button1Click()
{
    const QDate od = dtpOd->date();
    const QDate po = dtpDo->date();
    if (CountCalendarDays) {
        m_sink(tools::dayCount(od, po, m_language));
        accept();
        return;
    }
    if (tools::needsEarlyYearsWarning(od, po))
        QMessageBox::information(this, windowTitle(), tools::earlyYearsWarning(m_language), QMessageBox::Ok);
    const std::optional<tools::Result> result = countWorkingDays(od, po, chkPodrobny->isChecked());
    if (!result)
        return; // cancelled: the dialog stays as it was
    m_sink(*result);
    accept();
}

std::optional<tools::Result> TfrmDMR::countWorkingDays(const QDate& od, const QDate& po, bool detailed)
{
    // The count runs beside the event loop: the window keeps painting, and a count that takes longer
    // than a moment shows its progress with a button that stops it.
    tools::CountProgress progress;
    std::optional<tools::Result> result;
    const Language language = m_language;
    const holidaylaw::RuleSet rules = m_rules;
    QThread* worker = QThread::create(
        [&] { result = tools::workingDayCount(od, po, detailed, language, rules, progress); });
    QProgressDialog bar(tools::countingText(m_language), QStringLiteral("&Storno"), 0, kProgressSteps, this);
    bar.setObjectName(QStringLiteral("dlgPrebieha"));
    bar.setWindowTitle(windowTitle());
    bar.setWindowModality(Qt::WindowModal);
    bar.setMinimumDuration(m_progressDelay);
    bar.setAutoReset(false);
    bar.setAutoClose(false);
    bar.setValue(0);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, &bar, [&] {
        const qint64 total = progress.total;
        if (total > 0)
            bar.setValue(int(progress.done * kProgressSteps / total));
    });
    connect(&bar, &QProgressDialog::canceled, &loop, [&] { progress.cancel = true; });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    Button1->setEnabled(false);
    tick.start();
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    tick.stop();
    Button1->setEnabled(true);
    if (progress.cancel)
        return std::nullopt;
    return result;
}
