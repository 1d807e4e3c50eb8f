// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long result's lines for the result window's tests: "riadok 0", "riadok 1", ... made on request,
// counting how many were asked for.
#include "calendar/documents/results.h"

class CountedLines final : public tools::LineSource
{
public:
    explicit CountedLines(qsizetype size) : m_size(size) {}
    qsizetype size() const override { return m_size; }
    QString line(qsizetype index) const override
    {
        ++asked;
        return QStringLiteral("riadok %1").arg(index);
    }
    mutable qsizetype asked = 0;

private:
    qsizetype m_size;
};
