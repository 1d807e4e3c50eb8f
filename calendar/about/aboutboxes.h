// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three boxes of the Help menu: about the program (with its version drawn into the picture), about
// the author, and on the internet (two clickable areas that open the authors' mail address and the
// product's web page). Each is a white 300 × 197 box with a 300 × 160 picture and "&OK". The texts of the
// pictures are also the picture's accessible name and description; the two areas are also reachable
// with Tab and opened with Enter or Space.
#include "calendar/about/aboutcontent.h"
#include "namedays/calendarkinds.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

class QPushButton;

namespace about
{

// The picture: shows the image and reports the pointer's moves and presses in picture pixels.
class TAboutPicture : public QLabel
{
    Q_OBJECT
public:
    explicit TAboutPicture(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

signals:
    void mouseMoved(QPoint position);
    void mousePressed(QPoint position, Qt::MouseButton button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};

// A clickable area of the picture for the keyboard: a focus stop over the area that shows a focus frame
// and is pressed with Enter, Return or Space. The mouse goes through it to the picture.
class TLinkArea : public QAbstractButton
{
    Q_OBJECT
public:
    TLinkArea(const QRect& area, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // The picture and the title in the interface language; called before each showing.
    void applyLanguage(Language language, const QString& title);

    TAboutPicture* Image1;
    QPushButton* BtnOK;

protected:
    TAboutBox(Box box, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // The picture of the current language; a box that draws on it does so on every activation.
    virtual void FormActivate();
    const QImage& picture() const { return m_picture; }
    Language language() const { return m_language; }

private:
    Box m_box;
    Language m_language = Language::Slovak;
    QImage m_picture;
};

// About the program: the version of the program's own executable drawn into the picture.
class TfrmProg : public TAboutBox
{
    Q_OBJECT
public:
    // `executable`: the file whose version record is shown (the running program when empty).
    explicit TfrmProg(QWidget* parent = nullptr, QString executable = {});

    // The text drawn last, e.g. "2.0.6 build 55".
    const QString& versionText() const { return m_versionText; }

protected:
    void FormActivate() override;

private:
    QString m_executable;
    QString m_versionText;
};

class TfrmAutor : public TAboutBox
{
    Q_OBJECT
public:
    explicit TfrmAutor(QWidget* parent = nullptr);
};

// On the internet: the mail address and the web page, by mouse anywhere in their areas, or by keyboard.
class TfrmNaNete : public TAboutBox
{
    Q_OBJECT
public:
    explicit TfrmNaNete(QWidget* parent = nullptr);

    TLinkArea* areaMail;
    TLinkArea* areaWebPage;

public slots:
    void Image1MouseMove(QPoint position);
    void Image1MouseDown(QPoint position);

private:
    static void open(Area area);
};

} // namespace about
