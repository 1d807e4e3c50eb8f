// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour box: a drop-down list of colour swatches with their names, holding colours in the stored
// encoding (see colours.h). It offers the 16 standard and the 4 extended colours and, when asked, the
// system colours, by their names in the interface language (Slovak until told otherwise); a colour that
// is none of these is shown as an entry of its own, so that selecting it
// and reading it back never changes it.
#include "platform/colours.h"

#include <QComboBox>

class ColourBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ColourBox(bool withSystemColours, QWidget* parent = nullptr);

    // Names every entry in Slovak (true) or Czech.
    void setLanguage(bool slovak);

    void setSelected(colours::Stored value);
    colours::Stored selected() const;

signals:
    void selectedChanged(colours::Stored value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void addColour(colours::Stored value, const QString& name);
    void refreshSwatches();
    bool m_slovak = true;
};
