#pragma once
// Binds the save file's daily stars to the content (which challenge a level belongs to) and to
// the analytics (challenge_completed, cup_received), both above the save file.
namespace plenora {

class IEventBus;
class Inventory;

void BindDailyStars(Inventory& inventory, IEventBus& bus);

}  // namespace plenora
