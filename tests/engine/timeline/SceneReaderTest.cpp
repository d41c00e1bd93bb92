// Node trees built from scene files: every node field, embedding, caching and the failure paths.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneViewer.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

namespace bc {
namespace {

using test::SceneFixture;

// Writes scene files and pictures into the fixture's temporary folder, reads them back as node
// trees and compares the nodes with the text. Most trees come from the fixture's own reader_,
// while the static entry points and the viewer go through the director's reader, which the fixture
// gives the same resolver. Failed reads and lookups still hand back something usable or null and
// record a miss. The fixture's teardown fails on leftover misses, so a test that provokes them has
// to collect them with takeMisses before it ends.
class SceneReaderTest : public SceneFixture {};

TEST_F(SceneReaderTest, BuildsEveryFieldOfEveryKind) {
    // The picture must be on disk before the scene is read, because the sprite without a written
    // size takes its 40 by 20 from it.
    ASSERT_TRUE(savePng(Image::filled(40, 20, {255, 0, 0, 255}), pathOf("bg.png")));
    write("heart.plist", R"({"maxParticles": 5})");
    write("Tree.csb", R"({"root": {"name": "root", "size": [960, 640], "children": [
        {"name": "bg", "type": "sprite", "picture": ")" +
                          pathOf("bg.png") + R"(", "x": 480, "y": 320,
         "additive": true, "z": 3},
        {"name": "sized", "type": "sprite", "picture": ")" +
                          pathOf("bg.png") + R"(", "size": [8, 9],
         "anchor": [0, 1], "scale": [2, 3]},
        {"name": "group", "x": -5.5, "y": 7, "scale": 0.5, "rotation": 30, "opacity": 300,
         "color": [1, 2, 3], "visible": false, "tag": 12, "z": -1},
        {"name": "spark", "type": "particle", "file": ")" +
                          pathOf("heart.plist") + R"(", "x": 3, "additive": true}
    ]}})");
    auto root = reader_.readNode("Tree.csb");
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->contentSize(), Size(960, 640));
    // No anchor is written for the root, so this is the default of a plain node. The sprite below
    // defaults to its centre instead.
    EXPECT_EQ(root->anchorPoint(), Vec2(0, 0));
    // Drawn in z order: group (-1), sized (0), spark (0, after sized), bg (3).
    ASSERT_EQ(root->children().size(), 4u);
    EXPECT_EQ(root->children()[0]->name(), "group");
    EXPECT_EQ(root->children()[3]->name(), "bg");

    // The cast proves that the type field chose the class, since getChildByName hands back a plain
    // Node.
    auto* bg = dynamic_cast<Sprite*>(root->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->contentSize(), Size(40, 20));  // the picture's size
    EXPECT_EQ(bg->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->position(), Vec2(480, 320));
    EXPECT_TRUE(bg->isAdditive());

    Node* sized = root->getChildByName("sized");
    // A written size wins over the picture's 40 by 20.
    EXPECT_EQ(sized->contentSize(), Size(8, 9));
    EXPECT_EQ(sized->anchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(sized->scaleX(), 2);
    EXPECT_FLOAT_EQ(sized->scaleY(), 3);

    Node* group = root->getChildByName("group");
    EXPECT_EQ(group->position(), Vec2(-5.5f, 7));
    // A single scale number applies to both axes, whereas the pair [2, 3] above sets x and y
    // separately.
    EXPECT_FLOAT_EQ(group->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(group->rotation(), 30);
    EXPECT_EQ(group->opacity(), 255);  // clamped
    EXPECT_EQ(group->color(), (Color3B{1, 2, 3}));
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(group->tag(), 12);

    auto* spark = dynamic_cast<ParticleSystem*>(root->getChildByName("spark"));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->config().maxParticles, 5);
    // The plist sets just maxParticles; the additive flag comes from the scene entry and has to be
    // carried into the particle configuration.
    EXPECT_TRUE(spark->config().additive);
    // Only x is written for this node, so y stays 0.
    EXPECT_EQ(spark->position(), Vec2(3, 0));
    EXPECT_EQ(spark->anchorPoint(), Vec2(0, 0));
}

TEST_F(SceneReaderTest, PictureTrackSwapsTheSpritesPicture) {
    ASSERT_TRUE(savePng(Image::filled(4, 4, {0, 0, 255, 255}), pathOf("a.png")));
    ASSERT_TRUE(savePng(Image::filled(6, 2, {0, 255, 0, 255}), pathOf("b.png")));
    write("Pic.csb", R"({"root": {"children": [{"name": "s", "type": "sprite", "picture": ")" +
                         pathOf("a.png") +
                         R"("}]}, "timeline": {"tracks": [{"node": "s", "property": "picture", "keys": [
        {"frame": 0, "value": ")" +
                         pathOf("a.png") + R"("}, {"frame": 3, "value": ")" + pathOf("b.png") + R"("}]}]}})");
    Node* root = show(reader_.readNode("Pic.csb"));
    auto timeline = reader_.readTimeline("Pic.csb");
    timeline->runOn(root);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildByName("s"));
    // Pictures can't be blended, so the first key holds until the next one is reached: frame 2
    // still shows a.png and frame 3 switches to b.png. The two pictures differ in size, which lets
    // contentSize tell them apart.
    timeline->gotoFrameAndPause(2);
    EXPECT_EQ(sprite->contentSize(), Size(4, 4));
    timeline->gotoFrameAndPause(3);
    EXPECT_EQ(sprite->contentSize(), Size(6, 2));
}

TEST_F(SceneReaderTest, EmbeddedFileKeepsItsChildrenAndAddsTheEmbeddingNodes) {
    write("Inner.csb", R"({"root": {"name": "inner", "opacity": 100, "children": [{"name": "a"}]}})");
    write("Outer.csb", R"({"root": {"children": [
        {"name": "slot", "type": "file", "file": "Inner.csb", "children": [{"name": "b"}]},
        {"type": "file", "file": "Inner.csb", "opacity": 50}]}})");
    auto root = reader_.readNode("Outer.csb");
    Node* slot = root->getChildByName("slot");
    ASSERT_NE(slot, nullptr);
    // The slot writes no opacity of its own, so the 100 of the embedded root stays. The second
    // entry writes 50, and that wins.
    EXPECT_EQ(slot->opacity(), 100);
    ASSERT_EQ(slot->children().size(), 2u);
    // Children from the embedded file come first and those of the embedding entry follow.
    EXPECT_EQ(slot->children()[0]->name(), "a");
    EXPECT_EQ(slot->children()[1]->name(), "b");
    Node* unnamed = root->children()[1].get();
    EXPECT_EQ(unnamed->name(), "inner");  // no name written: the embedded root's stays
    EXPECT_EQ(unnamed->opacity(), 50);
}

TEST_F(SceneReaderTest, AMissingChildIsAMissNamingTheFileThatShouldHoldIt) {
    write("Inner.csb", R"({"root": {"children": [{"name": "a"}]}})");
    write("Outer.csb", R"({"root": {"children": [{"name": "slot", "type": "file", "file": "Inner.csb"},
                                                 {"name": "plain", "children": [{"name": "c"}]}]}})");
    auto root = reader_.readNode("Outer.csb");
    Node* slot = sceneChild(root.get(), "slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(sceneChild(slot, "a"), nullptr);
    EXPECT_NE(sceneChild(sceneChild(root.get(), "plain"), "c"), nullptr);
    // Successful lookups, including one two levels down, must record nothing. This also makes sure
    // the list checked below starts empty.
    EXPECT_TRUE(takeMisses().empty());

    // The slot is the root of an embedded file, so its miss names Inner.csb. The plain node came
    // from no file of its own, so the search for a name climbs to the root of Outer.csb. A null
    // parent is accepted and reported with a placeholder instead of a file name.
    EXPECT_EQ(sceneChild(slot, "gone"), nullptr);
    EXPECT_EQ(sceneChild(sceneChild(root.get(), "plain"), "gone"), nullptr);  // nearest file above
    EXPECT_EQ(sceneChild(nullptr, "gone"), nullptr);
    EXPECT_EQ(takeMisses(), (std::vector<std::string>{"child: Inner.csb: gone", "child: Outer.csb: gone",
                                                      "child: (no scene file): gone"}));
}

TEST_F(SceneReaderTest, ParsesOnceUntilTheCacheIsCleared) {
    write("Once.csb", R"({"root": {"name": "first"}})");
    auto a = reader_.readNode("Once.csb");
    write("Once.csb", R"({"root": {"name": "second"}})");
    auto b = reader_.readNode("Once.csb");
    // Both trees are still held here, so different pointers really mean two separate trees. The
    // cache keeps the parsed description, not the nodes, which is why the second tree has the old
    // name although the file has changed.
    EXPECT_NE(a, b);  // a fresh tree each time
    EXPECT_EQ(b->name(), "first");
    reader_.clearCache();
    EXPECT_EQ(reader_.readNode("Once.csb")->name(), "second");
}

TEST_F(SceneReaderTest, MissingMalformedAndSelfEmbeddingFilesGiveEmptyNodes) {
    write("Broken.csb", R"({"root": {"children": [{"x": true}]}})");
    write("Loop.csb", R"({"root": {"children": [{"name": "again", "type": "file", "file": "Loop.csb"}]}})");
    write("HasBadChild.csb",
          R"({"root": {"children": [{"name": "kid", "type": "file", "file": "nope.csb"}]}})");

    // One file doesn't exist and the other holds a wrong value; both must give an empty node
    // rather than null, so callers can go on using the result.
    for (const char* name : {"absent.csb", "Broken.csb"}) {
        auto node = reader_.readNode(name);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->children().empty());
        reader_.readTimeline(name);  // the usual pair of reads: still one line for the file
    }
    // The recursion stops at the first repeat: the outer tree is built as written, and the entry
    // that points back to its own file stays as a named node without children.
    auto loop = reader_.readNode("Loop.csb");
    EXPECT_NE(loop->getChildByName("again"), nullptr);
    EXPECT_TRUE(loop->getChildByName("again")->children().empty());
    // A missing embedded file costs just its content. The entry itself is still created under its
    // own name.
    EXPECT_NE(reader_.readNode("HasBadChild.csb")->getChildByName("kid"), nullptr);

    // The whole list is compared, so the order of the reads and the absence of duplicates count
    // too. HasBadChild.csb is readable and gets no line of its own; the line names nope.csb, the
    // file it embeds.
    EXPECT_EQ(takeMisses(), (std::vector<std::string>{
                                "scene file: absent.csb",
                                "scene file: Broken.csb: root/children[0]/x: expected a number",
                                "scene file: Loop.csb: embeds itself",
                                "scene file: nope.csb",
                            }));
}

TEST_F(SceneReaderTest, StaticEntryPointsUseTheDirectorsReader) {
    write("Solo.csb", R"({"root": {"name": "solo"}})");
    // This call takes no reader, so it finds Solo.csb through the resolver that the fixture
    // installed on the director's reader.
    EXPECT_EQ(SceneReader::createNode("Solo.csb")->name(), "solo");
    EXPECT_EQ(&SceneReader::current(), &SceneReader::of(&director_));
}

TEST_F(SceneReaderTest, ViewerCentresTheFileAndPlaysTheAnimation) {
    write("Btn.csb", R"({"root": {"name": "btn", "children": [{"name": "icon"}]}, "timeline": {
        "animations": {"ani": [0, 2]}, "tracks": [{"node": "icon", "property": "position",
        "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 2, "value": [10, 0]}]}]}})");
    write("Full.csb", R"({"root": {"name": "full", "size": [960, 640]}})");

    auto viewer = makeViewerScene("Btn.csb", "ani", true);
    director_.runWithScene(viewer);
    tick(2);  // the replacement starts at the next tick
    Node* btn = viewer->getChildByName("btn");
    ASSERT_NE(btn, nullptr);
    // The file gives no size and no position, so its root is placed at the middle of the 960 by
    // 640 scene.
    EXPECT_EQ(btn->position(), Vec2(480, 320));
    // The icon starts at x 0 and moves towards 10, so a positive x shows that the animation was
    // started and stepped.
    EXPECT_GT(btn->getChildByName("icon")->position().x, 0);

    // This viewer is not run: the layout has to be right as soon as the scene is made. A root as
    // large as the scene must cover it exactly, from corner to corner.
    auto fullViewer = makeViewerScene("Full.csb");
    Node* full = fullViewer->getChildByName("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->worldBoundingBox(), Rect(0, 0, 960, 640));  // exactly where the game lays it out
}

}  // namespace
}  // namespace bc
