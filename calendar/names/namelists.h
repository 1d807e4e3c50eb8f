// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a month (TfrmMesiac) and the names of a letter (TfrmPismeno): each dialog asks for its
// choice and sends the listing of nametools.h to the result sink.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/names/nametools.h"

class QComboBox;
class QGroupBox;
class QPushButton;

class TfrmMesiac : public tools::ResultDialog
{
    Q_OBJECT
public:
    explicit TfrmMesiac(tools::ResultSink sink, QWidget* parent = nullptr);
    // mnuIneVypisMesiacClick's steps: the month names in the name calendar's language, the caption in the
    // interface language, the month preselected.
    void prepare(NameCalendar calendar, Language language, int month);

    QGroupBox* GroupBox1;
    QComboBox* cbMesiac;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    void btnOKClick();
    void btnCancelClick() { reject(); }

private:
    NameCalendar m_calendar = NameCalendar::Slovak;
};

class TfrmPismeno : public tools::ResultDialog
{
    Q_OBJECT
public:
    explicit TfrmPismeno(tools::ResultSink sink, QWidget* parent = nullptr);
    // mnuIneVypisPismenoClick's steps: letter A, the sort items in the language, by name.
    void prepare(NameCalendar calendar, Language language);

    QGroupBox* GroupBox1;
    QComboBox* cbPismeno;
    QComboBox* cbZoradit;
    QPushButton* btnOK;
    QPushButton* btnStorno;

public slots:
    void btnOKClick();
    void btnStornoClick() { reject(); }

private:
    NameCalendar m_calendar = NameCalendar::Slovak;
    Language m_language = Language::Slovak;
};
