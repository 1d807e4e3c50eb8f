#include "calendar/calculators/dmr.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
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
    red.setColor(QPalette::Text, Qt::red);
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
    Memo1->appendPlainText(tools::holidayTablesWarning(language, tablesDate));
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
    } else {
        if (tools::needsEarlyYearsWarning(od, po))
            QMessageBox::information(this, windowTitle(), tools::earlyYearsWarning(m_language), QMessageBox::Ok);
        m_sink(tools::workingDayCount(od, po, chkPodrobny->isChecked(), m_language, m_rules));
    }
    accept();
}
