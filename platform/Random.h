#pragma once
// The one source of random draws. Draws take the whole part of a uniform
// number 0 <= r < 1 times n. Tests seed it, or script the numbers it gives.
#include <QRandomGenerator>
#include <deque>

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

// Gives the numbers it was handed, in order, then falls back to a seeded
// generator so a test that scripts only the start does not run dry.
class ScriptedRandom : public Random
{
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {}) : m_values(values), m_rest(1) {}
    void push(double value) { m_values.push_back(value); }
    double next() override
    {
        if (m_values.empty())
            return m_rest.next();
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<double> m_values;
    SystemRandom m_rest;
};

} // namespace zarandel
