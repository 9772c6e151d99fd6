// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one source of random draws. Draws take the whole part of a uniform
// number 0 <= r < 1 times n. Tests seed it, or script the numbers it gives.
#include <QRandomGenerator>

namespace zarandel {

class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;  // uniform in [0, 1)
    // A whole number 0..n-1 (0 when n < 1).
    int below(int n)
    {
        if (n < 1)
            return 0;
        const int v = int(next() * n);
        return v < n ? v : n - 1;
    }
};

// Seeded from the clock unless a seed is given.
class SystemRandom : public Random
{
public:
    SystemRandom() : m_gen(QRandomGenerator::securelySeeded()) {}
    explicit SystemRandom(quint32 seed) : m_gen(seed) {}
    double next() override { return m_gen.generateDouble(); }

private:
    QRandomGenerator m_gen;
};

} // namespace zarandel
