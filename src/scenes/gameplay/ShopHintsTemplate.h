#pragma once
namespace plenora::engine {
class Node;
}

namespace plenora {

class ShopHintsPopUp;

// The hint shop over the whole gameplay canvas, built closed: the player's gems at the top, rows
// for 1 and 10 hints bought with gems and one for hints given by a video, and the tip line that
// says when gems are short.
ShopHintsPopUp* BuildShopHints(engine::Node& parent);

}  // namespace plenora
