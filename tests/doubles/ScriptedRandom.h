// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Random.h"

#include <deque>

namespace zarandel {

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
