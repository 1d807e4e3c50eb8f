// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/frmevent.h"

#include "platform/dateedit.h"
#include "platform/datevalue.h"
#include "platform/placement.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace reminder
{
namespace
{

template<class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox* dropDown(const char* name)
{
    auto* list = named(new QComboBox, name);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

void refill(QComboBox* list, const QStringList& entries)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1); // a refilled list has no selection
}

// The position of a stored rule argument 1..n in a list, -1 when the list has no such entry.
int positionOf(int argument, const QComboBox* list)
{
    return argument >= 1 && argument <= list->count() ? argument - 1 : -1;
}

} // namespace

TfrmEvent::TfrmEvent(const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_clock(clock)
{
    setObjectName(QStringLiteral("frmEvent"));
    setModal(true);
    placement::centreOnScreen(this);

    gbMsg = named(new QGroupBox, "gbMsg");
    ediMsg = named(new QLineEdit, "ediMsg");
    ediMsg->setMinimumWidth(289);
    auto* msgLayout = new QVBoxLayout(gbMsg);
    msgLayout->addWidget(ediMsg);

    gbDate = named(new QGroupBox, "gbDate");
    radGroup = named(new QRadioButton, "radGroup");
    radWeek = named(new QRadioButton, "radWeek");
    radMonth = named(new QRadioButton, "radMonth");
    radFirstLast = named(new QRadioButton, "radFirstLast");
    radEvenOdd = named(new QRadioButton, "radEvenOdd");
    radDate = named(new QRadioButton, "radDate");
    cbGroup = dropDown("cbGroup");
    cbWeek = dropDown("cbWeek");
    cbMonth = dropDown("cbMonth");
    cbFirstLast = dropDown("cbFirstLast");
    cbEvenOdd = dropDown("cbEvenOdd");
    dtpDate = named(new DateEdit, "dtpDate");
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    dtpDate->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    auto* dateLayout = new QGridLayout(gbDate);
    const std::pair<QRadioButton*, QWidget*> dayRows[] = {{radGroup, cbGroup},       {radWeek, cbWeek},
                                                          {radMonth, cbMonth},       {radFirstLast, cbFirstLast},
                                                          {radEvenOdd, cbEvenOdd},   {radDate, dtpDate}};
    m_dayRules = new QButtonGroup(this);
    int row = 0;
    for (const auto& [radio, control] : dayRows) {
        dateLayout->addWidget(radio, row, 0);
        dateLayout->addWidget(control, row, 1);
        m_dayRules->addButton(radio);
        ++row;
    }

    gbTime = named(new QGroupBox, "gbTime");
    radPCStart = named(new QRadioButton, "radPCStart");
    radMinute = named(new QRadioButton, "radMinute");
    radHalfDay = named(new QRadioButton, "radHalfDay");
    radTime = named(new QRadioButton, "radTime");
    cbMinute = dropDown("cbMinute");
    dtpTime = named(new TimeEdit, "dtpTime");
    dtpTime->setDisplayFormat(QStringLiteral("H:mm"));
    auto* timeLayout = new QGridLayout(gbTime);
    timeLayout->addWidget(radPCStart, 0, 0, 1, 2);
    timeLayout->addWidget(radMinute, 1, 0);
    timeLayout->addWidget(cbMinute, 1, 1);
    timeLayout->addWidget(radHalfDay, 2, 0, 1, 2);
    timeLayout->addWidget(radTime, 3, 0);
    timeLayout->addWidget(dtpTime, 3, 1);
    m_timeRules = new QButtonGroup(this);
    for (QRadioButton* radio : {radPCStart, radMinute, radHalfDay, radTime})
        m_timeRules->addButton(radio);

    auto* GroupBox1 = named(new QGroupBox, "GroupBox1");
    btnOK = named(new QPushButton(QString::fromUtf16(kEditorOK)), "btnOK");
    btnCancel = named(new QPushButton(QString::fromUtf16(kEditorCancel)), "btnCancel");
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    auto* buttonLayout = new QVBoxLayout(GroupBox1);
    buttonLayout->addWidget(btnOK);
    buttonLayout->addWidget(btnCancel);
    buttonLayout->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(gbTime, 1);
    bottom->addWidget(GroupBox1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbMsg);
    layout->addWidget(gbDate);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed frame sized to its contents

    radDate->setChecked(true);
    radTime->setChecked(true);

    // Only the user's changes select a rule and count as touched; the program's are made under m_filling.
    connect(m_dayRules, &QButtonGroup::buttonClicked, this, [this] { m_dayTouched = true; });
    connect(m_timeRules, &QButtonGroup::buttonClicked, this, [this] { m_timeTouched = true; });
    const std::pair<QComboBox*, QRadioButton*> dayLists[] = {
        {cbGroup, radGroup}, {cbWeek, radWeek}, {cbMonth, radMonth}, {cbFirstLast, radFirstLast}, {cbEvenOdd, radEvenOdd}};
    for (const auto& [list, radio] : dayLists)
        connect(list, &QComboBox::activated, this, [this, radio = radio] { selectDayRule(radio); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] {
        if (m_filling)
            return;
        m_dateTouched = true;
        selectDayRule(radDate);
    });
    connect(cbMinute, &QComboBox::activated, this, [this] { selectTimeRule(radMinute); });
    connect(dtpTime, &QTimeEdit::timeChanged, this, [this] {
        if (m_filling)
            return;
        m_timePickerTouched = true;
        selectTimeRule(radTime);
    });
    connect(ediMsg, &QLineEdit::textEdited, this, [this] { m_messageTouched = true; });
    connect(btnOK, &QPushButton::clicked, this, &TfrmEvent::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEvent::btnCancelClick);
}

void TfrmEvent::applyCaptions(const Captions& c)
{
    // The picker's calendar is made when the editor is first shown (showEvent): made here, at the
    // program's start, it would cost more than the whole main window.
    dtpDate->setLocale(QLocale(c.localeName));
    gbMsg->setTitle(c.gbMsg);
    gbDate->setTitle(c.gbDate);
    gbTime->setTitle(c.gbTime);
    radGroup->setText(c.radGroup);
    radWeek->setText(c.radWeek);
    radMonth->setText(c.radMonth);
    radFirstLast->setText(c.radFirstLast);
    radEvenOdd->setText(c.radEvenOdd);
    radDate->setText(c.radDate);
    radPCStart->setText(c.radPCStart);
    radMinute->setText(c.radMinute);
    radHalfDay->setText(c.radHalfDay);
    radTime->setText(c.radTime);
    refill(cbGroup, c.cbGroup);
    refill(cbWeek, c.cbWeek);
    refill(cbMonth, c.cbMonth);
    refill(cbFirstLast, c.cbFirstLast);
    refill(cbEvenOdd, c.cbEvenOdd);
    refill(cbMinute, c.cbMinute);
}

void TfrmEvent::selectDayRule(QRadioButton* radio)
{
    m_dayTouched = true;
    radio->setChecked(true);
}

void TfrmEvent::selectTimeRule(QRadioButton* radio)
{
    m_timeTouched = true;
    radio->setChecked(true);
}

void TfrmEvent::PrepareNewEvent()
{
    m_filling = true;
    const WallTime now = m_clock.now();
    dtpDate->setDate(now.date);
    dtpTime->setTime(QTime(now.time.hour(), now.time.minute()));
    for (QComboBox* list : {cbMonth, cbWeek, cbFirstLast, cbEvenOdd, cbMinute, cbGroup}) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }
    ediMsg->setText(QString::fromUtf16(kPlaceholderMessage));
    m_filling = false;
    m_loaded = false;
    m_dayTouched = m_dateTouched = m_timeTouched = m_timePickerTouched = m_messageTouched = false;
}

void TfrmEvent::setDayIndex(QComboBox* list, int position)
{
    const QSignalBlocker block(list);
    list->setCurrentIndex(position);
}

void TfrmEvent::LoadEvent(const TEvent& E)
{
    m_filling = true;
    switch (E.DayKind) {
    case dkGroup:
        radGroup->setChecked(true);
        setDayIndex(cbGroup, positionOf(E.Day, cbGroup));
        break;
    case dkWeek:
        radWeek->setChecked(true);
        setDayIndex(cbWeek, positionOf(E.Day, cbWeek));
        break;
    case dkMonth:
        radMonth->setChecked(true);
        setDayIndex(cbMonth, positionOf(E.Day, cbMonth));
        break;
    case dkFirstLast:
        radFirstLast->setChecked(true);
        setDayIndex(cbFirstLast, positionOf(E.Day, cbFirstLast));
        break;
    case dkEvenOdd:
        radEvenOdd->setChecked(true);
        setDayIndex(cbEvenOdd, E.Day == 2 ? 0 : 1);
        break;
    case dkDate: {
        radDate->setChecked(true);
        // A value that names no date the picker can show leaves it at today; the stored date is kept
        // unless the user picks another.
        const QDate date = datevalue::toDate(E.Date);
        if (date.isValid() && date >= dtpDate->minimumDate() && date <= dtpDate->maximumDate())
            dtpDate->setDate(date);
        break;
    }
    default: break;
    }
    switch (E.TimeKind) {
    case tkPCStart: radPCStart->setChecked(true); break;
    case tkMinute: {
        radMinute->setChecked(true);
        const QSignalBlocker block(cbMinute);
        cbMinute->setCurrentIndex(positionOf(E.Minute, cbMinute));
        break;
    }
    case tkHalfDay: radHalfDay->setChecked(true); break;
    case tkTime: {
        radTime->setChecked(true);
        // An invalid stored time (hour 25) leaves the picker as it was; the stored one is kept.
        const QTime time(E.Hour, E.Minute);
        if (time.isValid())
            dtpTime->setTime(time);
        break;
    }
    default: break;
    }
    ediMsg->setText(E.Message.text());
    m_filling = false;
    m_loaded = true;
}

TEvent TfrmEvent::BuildEvent(const TEvent& base) const
{
    TEvent E = base;
    // A list without a selection names no day: the stored argument stays when the record already has
    // this rule, else the first entry counts. A Day of 0 is never stored.
    auto dayArgument = [&](const QComboBox* list, uint8_t kind) -> uint16_t {
        if (list->currentIndex() >= 0)
            return uint16_t(list->currentIndex() + 1);
        return base.DayKind == kind && base.Day != 0 ? base.Day : 1;
    };
    if (!m_loaded || m_dayTouched) {
        const std::pair<const QRadioButton*, std::pair<const QComboBox*, uint8_t>> lists[] = {
            {radGroup, {cbGroup, dkGroup}},
            {radWeek, {cbWeek, dkWeek}},
            {radMonth, {cbMonth, dkMonth}},
            {radFirstLast, {cbFirstLast, dkFirstLast}}};
        bool done = false;
        for (const auto& [radio, rule] : lists) {
            if (radio->isChecked()) {
                const uint16_t day = dayArgument(rule.first, rule.second);
                E.DayKind = rule.second;
                SetEventDay(E, day, kRuleMonth, kRuleYear);
                done = true;
            }
        }
        if (!done && radEvenOdd->isChecked()) {
            E.DayKind = dkEvenOdd;
            SetEventDay(E, cbEvenOdd->currentIndex() > 0 ? 1 : 2, kRuleMonth, kRuleYear);
        } else if (!done && radDate->isChecked()) {
            const bool keep = m_loaded && !m_dateTouched && base.DayKind == dkDate;
            E.DayKind = dkDate;
            if (!keep)
                SetEventDate(E, dtpDate->date());
        }
    }
    if (!m_loaded || m_timeTouched) {
        if (radPCStart->isChecked()) {
            E.TimeKind = tkPCStart;
        } else if (radMinute->isChecked()) {
            const int position = cbMinute->currentIndex();
            const uint8_t step = position >= 0 ? uint8_t(position + 1)
                                 : base.TimeKind == tkMinute && base.Minute != 0 ? base.Minute : 1;
            E.TimeKind = tkMinute;
            SetEventTime(E, 0, step);
        } else if (radHalfDay->isChecked()) {
            E.TimeKind = tkHalfDay;
        } else if (radTime->isChecked()) {
            const bool keep = m_loaded && !m_timePickerTouched && base.TimeKind == tkTime;
            E.TimeKind = tkTime;
            if (!keep)
                SetEventTime(E, uint8_t(dtpTime->time().hour()), uint8_t(dtpTime->time().minute()));
        }
    }
    if (!m_loaded || m_messageTouched)
        E.Message.setText(ediMsg->text());
    return E;
}

void TfrmEvent::btnOKClick()
{
    CanCloseEditor = true;
    done(QDialog::Accepted);
}

void TfrmEvent::btnCancelClick()
{
    CanCloseEditor = true;
    done(QDialog::Rejected);
}

void TfrmEvent::reject() { btnCancelClick(); }

void TfrmEvent::showEvent(QShowEvent* event)
{
    CanCloseEditor = false;
    dtpDate->calendarWidget()->setLocale(dtpDate->locale());
    QDialog::showEvent(event);
}

void TfrmEvent::closeEvent(QCloseEvent* event)
{
    if (CanCloseEditor)
        event->accept();
    else
        event->ignore();
}

} // namespace reminder
