#pragma once

#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"

/// A small tree with a depth-first, pre-order walk; the developer tools build hierarchy
/// snapshots and member dumps with it.
template<class T> class TreeNode {
public:
    explicit TreeNode(T data_)
        : data(std::move(data_))
    {
        ElementsIndex.push_back(this);
    }
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    const T& Data() const { return data; }
    TreeNode* Parent() const { return parent; }
    const std::list<std::unique_ptr<TreeNode>>& Children() const { return children; }

    /// The nodes FindTreeNode searches: this node, then its direct children in the order added.
    std::list<TreeNode*> ElementsIndex;

    bool IsRoot() const { return parent == nullptr; }
    bool IsLeaf() const { return children.empty(); }
    /// Ancestors above this node; 0 for a root.
    int Level() const { return IsRoot() ? 0 : parent->Level() + 1; }

    TreeNode& AddChild(T child)
    {
        auto node = std::unique_ptr<TreeNode>(new TreeNode(std::move(child)));
        node->parent = this;
        TreeNode& added = *node;
        children.push_back(std::move(node));
        ElementsIndex.push_back(&added);
        return added;
    }

    /// The first node of ElementsIndex that predicate accepts: this node and its children only.
    template<class F> TreeNode* FindTreeNode(F predicate) const
    {
        for (TreeNode* node : ElementsIndex)
            if (predicate(*node))
                return node;
        return nullptr;
    }

    /// The text of Data, or "[data null]" when it holds nothing.
    std::string ToString() const
    {
        if constexpr (requires { data == nullptr; }) {
            if (data == nullptr)
                return "[data null]";
            if constexpr (requires(std::ostream & out) { out << *data; }) {
                std::ostringstream out;
                out << *data;
                return out.str();
            }
        } else {
            std::ostringstream out;
            out << data;
            return out.str();
        }
        return {};
    }

    /// The pre-order walk: this node, then each child's subtree in insertion order. It keeps one
    /// open position per level, so stopping early leaves nothing behind.
    class Iterator {
    public:
        using value_type = TreeNode;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(TreeNode* root)
            : current(root)
        {
        }
        TreeNode& operator*() const { return *current; }
        TreeNode* operator->() const { return current; }
        bool operator==(const Iterator& other) const { return current == other.current; }
        Iterator& operator++()
        {
            if (!current->children.empty()) {
                pending.push_back({current->children.begin(), current->children.end()});
            }
            current = nullptr;
            while (!pending.empty()) {
                auto& [next, end] = pending.back();
                if (next == end) {
                    pending.pop_back();
                    continue;
                }
                current = (next++)->get();
                break;
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        using ChildIt = typename std::list<std::unique_ptr<TreeNode>>::const_iterator;
        TreeNode* current = nullptr;
        std::vector<std::pair<ChildIt, ChildIt>> pending;
    };

    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }

    /// The same walk, one node per MoveNext; it cannot be restarted.
    class Enumerator {
    public:
        explicit Enumerator(TreeNode* root)
            : root(root)
        {
        }
        /// Steps to the next node; false once the walk is over.
        bool MoveNext()
        {
            if (!started) {
                started = true;
                at = Iterator(root);
            } else if (at != Iterator()) {
                ++at;
            }
            return at != Iterator();
        }
        TreeNode& Current() const { return *at; }
        [[noreturn]] void Reset() { throw Engine::Error("A tree walk cannot be restarted"); }

    private:
        TreeNode* root;
        Iterator at;
        bool started = false;
    };

    Enumerator GetEnumerator() { return Enumerator(this); }

private:
    TreeNode()
        : TreeNode(T {})
    {
    }

    T data;
    TreeNode* parent = nullptr;
    std::list<std::unique_ptr<TreeNode>> children;
};
