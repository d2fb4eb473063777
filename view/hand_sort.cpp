/*
 * Leaves the game state untouched, so cards keep their existing order.
 */
#include "view/hand_sort.h"

namespace durak {

void SortHumanHand(GameState&, const Settings&) {}

}  // namespace durak
