#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.hpp"
#include "services/CallResult.hpp"

namespace palq {

/// A time as the document store keeps it, counted from the Unix epoch.
struct Timestamp {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;

    auto operator<=>(const Timestamp&) const = default;
};

class FieldValue;
using FieldArray = std::vector<FieldValue>;
using FieldMap = std::map<std::string, FieldValue>;

/// The typed value of one field of a document; null when made without a value.
class FieldValue
    : public std::variant<std::monostate, bool, std::int64_t, double, Timestamp, std::string, FieldArray, FieldMap> {
public:
    using variant::variant;

    bool IsNull() const { return index() == 0; }
    /// Null unless it holds a T.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(this);
    }
};

/// A document as it was when it was read.
struct DocumentSnapshot {
    std::string id;
    bool exists = false;
    FieldMap fields;
};

struct DocumentQuery {
    struct Filter {
        std::string field;
        FieldValue equals;
    };
    struct Order {
        std::string field;
        bool descending = false;
    };

    std::string collection;
    std::vector<Filter> filters;
    /// Leaves out the documents that lack the field. Ties, and all documents when there is no order, go by id.
    std::optional<Order> order;
    std::optional<int> limit;
    /// The last document of the page before.
    std::optional<DocumentSnapshot> startAfter;
};

/// Collections of documents in the cloud.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    /// Reading a document that does not exist is a success.
    virtual void Get(const std::string& collection, const std::string& id,
                     Callback<const CallResult&, const DocumentSnapshot&> done) = 0;
    virtual void Find(DocumentQuery query, Callback<const CallResult&, const std::vector<DocumentSnapshot>&> done) = 0;
    /// Creates the document, or replaces the whole of it.
    virtual void Set(const std::string& collection, const std::string& id, FieldMap fields,
                     Callback<const CallResult&> done) = 0;
    /// Creates a document under a new id, which `done` is given.
    virtual void Add(const std::string& collection, FieldMap fields,
                     Callback<const CallResult&, const std::string&> done) = 0;
};

} // namespace palq
