#pragma once

// The properties panel's pages that hold the selected item's values, and the rule that keeps them honest.
namespace globalCode
{

// The loaded-flag rule: from now on no page of the properties panel counts as filled from the selected
// item, and no link target is held for it. Whoever changes the selection, replaces the items or refills
// the panel behind the user's back calls it (after writing the panel back, where it does) and before
// the panel is filled again, so that the write-back never pours one item's fields into another.
void clearLoadedFlags();

} // namespace globalCode
