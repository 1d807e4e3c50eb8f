// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moon picture control: the full moon of its size with the unlit part of its date blacked out.
// Its picture is computed from the date; there is no way to set another one.
#include "calendar/model/moonpicture.h"

#include <QImage>
#include <QWidget>

class TMoon : public QWidget
{
    Q_OBJECT
public:
    using TMoonSize = moonpicture::MoonSize;
    // `date` is the shared date value of the day shown (the caller's clock gives "now").
    explicit TMoon(double date, QWidget* parent = nullptr);

    TMoonSize MoonSize() const { return m_size; }
    // Resizes the control to the picture (64 x 64 or 32 x 32) and redraws the date's shadow.
    void setMoonSize(TMoonSize size);
    double Date() const { return m_date; }
    void setDate(double date);
    // The normalized phase angle of the date, in [0, 360).
    double angle() const { return m_angle; }
    const QImage& Picture() const { return m_picture; }

    QSize sizeHint() const override;

    // What a screen reader says of the picture: its caption with the phase in words as the name, the lit
    // part as the description; kept up to date as the date changes.
    void describeAs(const QString& caption, bool slovak);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();
    int scale() const;
    void describe();
    QString m_caption;
    bool m_slovak = true;
    bool m_described = false;
    TMoonSize m_size = TMoonSize::ms64;
    double m_date = 0;
    double m_angle = 0;
    QImage m_picture;
};
