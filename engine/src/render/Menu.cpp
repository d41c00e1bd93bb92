/*
 * A menu listens for touches, presses the front-most item under the finger and activates it when
 * the finger lifts over it. held_ carries the state between events: touchBegan() sets it,
 * touchMoved() only changes the item's pressed look, and ending, cancelling or leaving the scene
 * clears it. The handlers are attached in onEnter() rather than the constructor, as they need a
 * shared pointer to the menu.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace bc {

// --- MenuItem ---

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (a scene switch); keep it alive until the call returns.
    auto keep = self();
    // Calling a copy lets the callback replace or clear the item's own callback without destroying
    // the function that is running.
    auto callback = callback_;
    callback(this);
}

// The point is taken into the item's own space, where its box starts at 0, 0 whatever its anchor.
bool MenuItem::hitTest(Vec2 world) const {
    const Size size = contentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(world));
}

// --- MenuItemImage ---

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalPicture,
                                                     const std::string& pressedPicture,
                                                     MenuCallback callback) {
    auto item = std::make_shared<MenuItemImage>();
    item->setNormalImage(Sprite::create(normalPicture));
    item->setSelectedImage(Sprite::create(pressedPicture));
    item->setCallback(std::move(callback));
    return item;
}

// Pins a picture's lower left corner to the item's origin, so the normal and pressed pictures
// share one corner.
void MenuItemImage::place(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    addChild(sprite);
}

void MenuItemImage::setNormalImage(std::shared_ptr<Sprite> sprite) {
    if (normal_) removeChild(normal_.get());
    normal_ = std::move(sprite);
    place(normal_);
    // Only the normal picture sets the touch area; a pressed picture of another size leaves it
    // alone, and clearing the normal one keeps the old size.
    if (normal_) setContentSize(normal_->contentSize());
    showState();
}

void MenuItemImage::setSelectedImage(std::shared_ptr<Sprite> sprite) {
    if (pressed_) removeChild(pressed_.get());
    pressed_ = std::move(sprite);
    place(pressed_);
    showState();
}

void MenuItemImage::selected() {
    // The base call comes first because showState() reads isSelected().
    MenuItem::selected();
    showState();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemImage::showState() {
    // Without a pressed picture the normal one stays up while held.
    const bool showPressed = isSelected() && pressed_;
    if (normal_) normal_->setVisible(!showPressed);
    if (pressed_) pressed_->setVisible(showPressed);
}

// --- Menu ---

Menu::Menu() {
    setAnchorPoint({0, 0});
    setContentSize(kDesignSize);
    listener_ = TouchListener::create();
    listener_->swallowTouches = true;
}

std::shared_ptr<Menu> Menu::create(std::vector<std::shared_ptr<MenuItem>> items) {
    auto menu = std::make_shared<Menu>();
    for (auto& item : items) menu->addChild(std::move(item));
    return menu;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void Menu::onEnter() {
    Node::onEnter();
    // The dispatcher drops node listeners on clean-up; a menu that re-enters registers again. The
    // handlers hold the menu weakly, so a listener that outlives its menu does nothing.
    if (listener_->isRegistered()) return;
    std::weak_ptr<Node> weak = self();
    // Locking also keeps the menu alive until the handler returns.
    auto menu = [weak]() { return std::static_pointer_cast<Menu>(weak.lock()); };
    listener_->onBegan = [menu](const Touch& t) {
        auto m = menu();
        return m && m->touchBegan(t);
    };
    listener_->onMoved = [menu](const Touch& t) {
        if (auto m = menu()) m->touchMoved(t);
    };
    listener_->onEnded = [menu](const Touch& t) {
        if (auto m = menu()) m->touchEnded(t);
    };
    listener_->onCancelled = [menu](const Touch& t) {
        if (auto m = menu()) m->touchCancelled(t);
    };
    if (Director* d = director()) d->events().addNodeListener(listener_, this);
}

void Menu::onExit() {
    // Lets go of a held item; otherwise the menu would come back with it still held and refuse new
    // touches.
    if (held_) {
        held_->unselected();
        held_.reset();
    }
    Node::onExit();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Front-most first: children are kept in draw order.
    const auto& items = children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    // One touch at a time: while an item is held, a second touch is refused.
    if (!enabled_ || held_ || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    held_ = std::static_pointer_cast<MenuItem>(item->self());
    held_->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!held_) return;
    MenuItem* item = itemAt(touch.location);
    // Sliding off the held item releases its pressed look; sliding back presses it again.
    if (item == held_.get()) {
        if (!held_->isSelected()) held_->selected();
    } else if (held_->isSelected()) {
        held_->unselected();
    }
}

void Menu::touchEnded(const Touch& touch) {
    if (!held_) return;
    // Emptied before activate(), whose callback may remove this menu and so run onExit(), which
    // must find nothing held.
    auto item = std::move(held_);
    // Read before unselected() changes the state; lifting elsewhere only releases the item.
    const bool inside = item->isSelected() && itemAt(touch.location) == item.get();
    item->unselected();
    // Tested again because the menu may have been disabled during the touch.
    if (inside && enabled_) item->activate();
}

void Menu::touchCancelled(const Touch&) {
    if (!held_) return;
    held_->unselected();
    held_.reset();
}

}  // namespace bc
