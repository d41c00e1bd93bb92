// Builds node trees and timelines from scene files (".csb", see docs/scene-format.md).
//
//   auto root = SceneReader::createNode("mainMenu.csb");         // never null
//   auto timeline = SceneReader::createTimeline("mainMenu.csb"); // never null
//   root->getChildByName("playBtn");
//
// Files are parsed once per reader and kept. A missing or malformed file is logged as a miss (one line
// naming the file) and yields an empty node and a timeline without animations; nothing throws.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/SceneFile.h"

namespace bc {

class Director;
class Node;
class Timeline;

/// Reads scene files by name and builds what they describe.
class SceneReader {
  public:
    /// `resolver` turns a file name into a full path ("" when missing); unset uses names as paths.
    explicit SceneReader(PathResolver resolver = {});

    /// The reader of `director`: made on first use, resolving through the director's file service.
    /// Without a director, one shared fallback reader that uses names as paths.
    static SceneReader& of(Director* director);
    /// The reader of Director::current().
    static SceneReader& current();
    /// The node tree of `fileName`, read by the current reader.
    static std::shared_ptr<Node> createNode(const std::string& fileName);
    /// A new timeline of `fileName`, read by the current reader.
    static std::shared_ptr<Timeline> createTimeline(const std::string& fileName);

    /// Replaces how file names become paths.
    void setResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
    /// Builds the node tree of `fileName` (an empty node when the file is missing or malformed).
    std::shared_ptr<Node> readNode(const std::string& fileName);
    /// Makes a timeline of `fileName`, not yet run on any node.
    std::shared_ptr<Timeline> readTimeline(const std::string& fileName);
    /// The parsed file, read on first use; null when it is missing or malformed, logged as a miss the
    /// first time for each name (a screen reads a file's nodes and its timeline: one line, not two).
    /// A failed file is tried again on every call, so a file that appears is found.
    std::shared_ptr<const SceneFileDesc> load(const std::string& fileName);
    /// Forgets every parsed file and reported miss, so edited files are read (and reported) again.
    void clearCache() {
        cache_.clear();
        reported_.clear();
    }

  private:
    std::shared_ptr<Node> build(const SceneNodeDesc& desc, std::vector<std::string>& openFiles);
    std::shared_ptr<Node> buildFile(const std::string& fileName, std::vector<std::string>& openFiles);

    PathResolver resolver_;
    std::map<std::string, std::shared_ptr<const SceneFileDesc>> cache_;  // by resolved path
    std::set<std::string> reported_;                                       // names already logged
};

/// The direct child `name` that a scene file must hold: null, with a miss naming the file, when absent.
Node* sceneChild(Node* parent, const std::string& name);

}  // namespace bc
