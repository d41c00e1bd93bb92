// Tappable picture buttons and the menu node that delivers touches to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace bc {

/// Called with the item that was activated.
using MenuCallback = std::function<void(Node* sender)>;

/// A button inside a Menu: pressed while a finger holds it, activated when the finger lifts on it.
class MenuItem : public Node {
  public:
    /// An item without pictures, anchored at its centre.
    MenuItem();
    const char* typeName() const override { return "MenuItem"; }

    /// What activation calls.
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    /// A disabled item ignores touches.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// True when the item reacts to touches.
    bool isEnabled() const { return enabled_; }
    /// True while a finger holds the item.
    bool isSelected() const { return selected_; }

    /// The finger went down on (or moved onto) the item.
    virtual void selected() { selected_ = true; }
    /// The finger left the item or was lifted.
    virtual void unselected() { selected_ = false; }
    /// Calls the callback with this item as the sender (nothing when disabled).
    virtual void activate();
    /// True when the design point `world` falls inside the item's content rectangle.
    bool hitTest(Vec2 world) const;

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A menu item showing one picture normally and another while pressed.
class MenuItemImage : public MenuItem {
  public:
    /// An item with the two pictures (by file name) and the callback. A missing picture draws nothing.
    static std::shared_ptr<MenuItemImage> create(const std::string& normalPicture,
                                                 const std::string& pressedPicture,
                                                 MenuCallback callback = {});
    const char* typeName() const override { return "MenuItemImage"; }

    /// Replaces the normal picture's sprite; the item takes its size.
    void setNormalImage(std::shared_ptr<Sprite> sprite);
    /// Replaces the pressed picture's sprite.
    void setSelectedImage(std::shared_ptr<Sprite> sprite);
    /// The normal picture's sprite (a child of the item).
    Sprite* normalImage() const { return normal_.get(); }
    /// The pressed picture's sprite (a child of the item).
    Sprite* selectedImage() const { return pressed_.get(); }

    void selected() override;
    void unselected() override;

  private:
    void showState();
    void place(const std::shared_ptr<Sprite>& sprite);

    std::shared_ptr<Sprite> normal_;
    std::shared_ptr<Sprite> pressed_;
};

/// A node holding menu items; while it runs it takes single touches that land on an enabled, visible
/// item (swallowing them) and leaves every other touch to the listeners below it.
class Menu : public Node {
  public:
    /// A menu at (0, 0), the size of the design space, holding `items`.
    static std::shared_ptr<Menu> create(std::vector<std::shared_ptr<MenuItem>> items = {});

    /// Use create(); public for std::make_shared.
    Menu();
    const char* typeName() const override { return "Menu"; }

    /// A disabled menu takes no touches (its items keep their own flags).
    void setEnabled(bool enabled);
    /// True when the menu takes touches.
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

  private:
    MenuItem* itemAt(Vec2 world) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

    std::shared_ptr<TouchListener> listener_;
    std::shared_ptr<MenuItem> held_;
    bool enabled_ = true;
};

}  // namespace bc
