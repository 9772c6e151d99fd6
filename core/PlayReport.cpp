// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayReport.h"

namespace zarandel {

PlayReport &PlayReport::nobody()
{
    static PlayReport none;
    return none;
}

} // namespace zarandel
