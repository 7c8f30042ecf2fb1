#pragma once

#include <memory>
#include <string>

#include "Address.h"
#include "DataStoreErrors.h"
#include "ListenerTarget.h"

namespace Skein {

class StorageNode;

// An alias path that resolves to a source path: reads, writes, listeners and sub-paths of
// the alias reach the source. It lives in the links of the alias's parent node and in the
// links of the target that holds the source value, so a change of the source reaches the
// alias's listeners.
class Link {
public:
    // `sourceStart`: where the part of `sourcePath` after its marked piece begins.
    Link(std::shared_ptr<StorageNode> anchorNode, std::string_view sourcePath, int sourceStart,
         std::string_view aliasPath)
        : anchor(std::move(anchorNode)),
          sourcePath_(sourcePath),
          aliasPath_(aliasPath),
          source_(Address::Parse(sourcePath_, sourceStart, static_cast<int>(sourcePath_.size()))),
          alias_(Address::Parse(aliasPath_)) {}

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // The source path after its marked piece, resolved from the anchor.
    const Address& Source() const { return source_; }
    const Address& Alias() const { return alias_; }
    std::string_view SourcePath() const { return sourcePath_; }
    std::string_view AliasPath() const { return aliasPath_; }

    std::shared_ptr<StorageNode> anchor;
    bool resolving = false;  // set while the link is followed, to detect cycles
    // The listeners registered through the alias.
    const std::shared_ptr<ListenerTarget> target = std::make_shared<ListenerTarget>();

    // Marks the link as being followed for its lifetime; a link met again while marked is a
    // cycle. The mark is cleared also when the resolution fails.
    class Following {
    public:
        explicit Following(Link& link) : link_(link) {
            if (link.resolving) {
                throw LinkCycleError(link.AliasPath());
            }
            link.resolving = true;
        }
        ~Following() { link_.resolving = false; }
        Following(const Following&) = delete;
        Following& operator=(const Following&) = delete;

    private:
        Link& link_;
    };

private:
    const std::string sourcePath_;
    const std::string aliasPath_;
    const Address source_;
    const Address alias_;
};

}  // namespace Skein
