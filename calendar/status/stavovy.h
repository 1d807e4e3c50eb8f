// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status-line dialog: the user's informations (countdowns to, or counts since, a day) with the
// period of the rotation and whether the greeter shows them too. Nothing reaches the files before
// "&OK", which writes inf.dat (deleting it when the list is empty) and the two Stavovy keys at once.
#include "calendar/settings/calendarcolours.h"
#include "calendar/settings/settings.h"
#include "calendar/status/informacie.h"
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmStavovy : public QDialog
{
    Q_OBJECT
public:
    // today: the day the dialog starts its date field on and counts the next Good Friday and 24 December
    // from.
    TfrmStavovy(const QString& infFile, core::SettingsStore& settings, const QDate& today,
                QWidget* parent = nullptr);

    // Before each opening: the captions in the language, the list from inf.dat, the two settings, the
    // date field's calendar in the main calendar's colours. Throws IoError when inf.dat cannot be read
    // whole (the records before the broken tail are in the list).
    void prepare(Language language, const tools::MonthColours& colours, const QDate& today);

    const TInformacie& informacie() const { return m_list; }
    // The list's lines as the view shows them, and the line the cursor is on (-1: none).
    int rowCount() const;
    QString rowText(int row) const;
    int currentRow() const;
    void setCurrentRow(int row);

    QGroupBox* gbInformacie;
    QListView* lbInformacie; // its lines come from the list through a model
    QGroupBox* gbNova;
    QRadioButton* radVelkaNoc;
    QRadioButton* radVianoce;
    QRadioButton* radIny;
    QDateEdit* dtpIny;
    QLabel* lblText;
    QLineEdit* lblediText;
    QGroupBox* gbDruh;
    QRadioButton* radVsetky;
    QRadioButton* radPracovne;
    QGroupBox* gbNastavenia;
    QLabel* lblStriedat;
    QSpinBox* seSekund;
    QLabel* lblSekund;
    QCheckBox* chkUkazovat;
    QGroupBox* gbMoznosti;
    QPushButton* btnOK;
    QPushButton* btnStorno;
    QPushButton* btnOdobrat;
    QPushButton* btnPridat;

public slots:
    void radVelkaNocClick();
    void radVianoceClick();
    void btnPridatClick();
    void btnOdobratClick();
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Lines;
    void fillList();
    void warn(const QString& slovak, const QString& czech);

    QString m_infFile;
    core::SettingsStore& m_settings;
    QDate m_today;
    Language m_language = Language::Slovak;
    TInformacie m_list;
    Lines* m_lines = nullptr;
};
