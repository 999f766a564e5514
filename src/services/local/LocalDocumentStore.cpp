/*
 * Turns field values into JSON records and answers queries by scanning a collection. The public
 * calls take their result from the switchboard and, on success, go through the same ReadNow,
 * FindNow and WriteNow that the keeper uses, then hand the answer to Switchboard::Answer. Set and
 * Add share Write, which alone raises Written. Queries lean on three helpers that must agree:
 * Compare orders values, Matches drops documents that cannot be ordered, and ComesBefore orders
 * those that remain.
 */
#include "services/local/LocalDocumentStore.hpp"

#include "engine/core/Guid.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {

// Stored as a pair, so 5 seconds and 20 nanoseconds become [5,20]. The size is checked before
// either element is read.
template <>
struct JsonCodec<Timestamp> {
    static Json Write(const Timestamp& time) { return Json::Array{time.seconds, time.nanoseconds}; }
    static void Read(const Json& json, Timestamp& time) {
        detail::RequireSize(json, 2);
        time = {json.AsArray()[0].AsLong(), json.AsArray()[1].AsInt()};
    }
};

/// A value is stored under the name of its type, {"integer": 3}, since JSON alone cannot tell all of them apart.
template <>
struct JsonCodec<FieldValue> {
    static Json Write(const FieldValue& value) {
        Json json;
        ForEachType([&]<class T>(std::string_view type) {
            if (const T* held = value.GetIf<T>()) {
                json[type] = ToJsonValue(*held);
            }
        });
        return json;
    }

    // The type is emplaced before its content is read, so the value already holds the right
    // alternative when ReadJsonValue fills it.
    static void Read(const Json& json, FieldValue& value) {
        ForEachType([&]<class T>(std::string_view type) {
            if (const Json* held = json.Find(type)) {
                ReadJsonValue(*held, value.emplace<T>());
            }
        });
    }

    // Write and Read share this list, so a name cannot differ between them. Renaming a type leaves
    // values saved under the old name unread, and a type missing here is not written at all. The
    // type is an explicit template argument because a visitor cannot deduce it from the name.
    template <class Visitor>
    static void ForEachType(const Visitor& visit) {
        visit.template operator()<bool>("bool");
        visit.template operator()<std::int64_t>("integer");
        visit.template operator()<double>("double");
        visit.template operator()<Timestamp>("timestamp");
        visit.template operator()<std::string>("string");
        visit.template operator()<FieldArray>("array");
        visit.template operator()<FieldMap>("map");
    }
};

namespace {

constexpr LocalService kService = LocalService::Documents;

// An empty id gives the collection's prefix, which FindNow relies on. The closing slash keeps
// "documents/play/" from matching the keys of a collection called "players".
std::string KeyOf(const std::string& collection, const std::string& id) {
    return fmt::format("documents/{}/{}", collection, id);
}

// An empty id is refused before the switchboard is asked, as its key would be the bare prefix of
// the collection.
CallResult ResultFor(const std::string& id) {
    return id.empty() ? CallResult{CallStatus::Failed, "A document needs an id"} : Switchboard::ResultOf(kService);
}

/// Long doubles hold every 64-bit integer exactly.
std::optional<long double> AsNumber(const FieldValue& value) {
    if (const auto* integer = value.GetIf<std::int64_t>()) {
        return *integer;
    }
    const auto* number = value.GetIf<double>();
    return number ? std::optional<long double>(*number) : std::nullopt;
}

/// Numbers go together whatever their type; other values go by type first.
std::partial_ordering Compare(const FieldValue& left, const FieldValue& right) {
    // The integer 2 thus sorts before the double 2.5 and equals the double 2.0. A bool is not a
    // number here.
    if (AsNumber(left) && AsNumber(right)) {
        return AsNumber(left) <=> AsNumber(right);
    }
    // Past this point both sides hold the same type, which is why the pointers taken from the
    // right side are dereferenced unchecked.
    if (left.index() != right.index()) {
        return left.index() <=> right.index();
    }
    if (const auto* time = left.GetIf<Timestamp>()) {
        return *time <=> *right.GetIf<Timestamp>();
    }
    if (const auto* text = left.GetIf<std::string>()) {
        return *text <=> *right.GetIf<std::string>();
    }
    // Bools, arrays and maps go by their text: false comes before true as f comes before t, and an
    // array of 10 comes before an array of 9.
    return ToJson(left) <=> ToJson(right);
}

bool Matches(const DocumentSnapshot& document, const DocumentQuery& query) {
    const auto holds = [&](const DocumentQuery::Filter& filter) {
        const auto field = document.fields.find(filter.field);
        return field != document.fields.end() && Compare(field->second, filter.equals) == 0;
    };
    // A document without the order field is left out, so ComesBefore can call at() on whatever
    // matched.
    return document.exists && std::ranges::all_of(query.filters, holds) &&
           (!query.order || document.fields.contains(query.order->field));
}

// Equal values fall back to the id, ascending even in a descending query, so two documents of a
// collection do not tie. With scores of 50 for a, 50 for b and 40 for c, descending, a page that
// starts after a holds b, then c. A startAfter document must hold the order field too, or at()
// throws.
bool ComesBefore(const DocumentSnapshot& left, const DocumentSnapshot& right, const DocumentQuery& query) {
    if (query.order) {
        const auto order = Compare(left.fields.at(query.order->field), right.fields.at(query.order->field));
        if (order != 0) {
            return query.order->descending ? order > 0 : order < 0;
        }
    }
    return left.id < right.id;
}

} // namespace

void LocalDocumentStore::Get(const std::string& collection, const std::string& id,
                             Callback<const CallResult&, const DocumentSnapshot&> done) {
    const CallResult result = ResultFor(id);
    Switchboard::Answer(kService, std::move(done), result,
                        result.Succeeded() ? ReadNow(collection, id) : DocumentSnapshot{id});
}

void LocalDocumentStore::Find(DocumentQuery query,
                              Callback<const CallResult&, const std::vector<DocumentSnapshot>&> done) {
    const CallResult result = Switchboard::ResultOf(kService);
    Switchboard::Answer(kService, std::move(done), result,
                        result.Succeeded() ? FindNow(query) : std::vector<DocumentSnapshot>());
}

// Replaces the whole record and merges nothing: setting only b over a document that holds a leaves
// b alone.
void LocalDocumentStore::Set(const std::string& collection, const std::string& id, FieldMap fields,
                             Callback<const CallResult&> done) {
    Switchboard::Answer(kService, std::move(done), Write(collection, id, fields));
}

void LocalDocumentStore::Add(const std::string& collection, FieldMap fields,
                             Callback<const CallResult&, const std::string&> done) {
    const std::string id = NewGuid();
    const CallResult result = Write(collection, id, fields);
    Switchboard::Answer(kService, std::move(done), result, result.Succeeded() ? id : "");
}

CallResult LocalDocumentStore::Write(const std::string& collection, const std::string& id, const FieldMap& fields) {
    CallResult result = ResultFor(id);
    if (result.Succeeded()) {
        WriteNow(collection, id, fields);
        // Comes after the write, so a listener that reads the document finds the new fields.
        // WriteNow by itself raises nothing.
        Written(collection, id);
    }
    return result;
}

// A record that cannot be read counts as absent: it is marked as not existing and its fields are
// empty.
DocumentSnapshot LocalDocumentStore::ReadNow(const std::string& collection, const std::string& id) const {
    std::optional<FieldMap> fields = LoadServiceRecord<FieldMap>(KeyOf(collection, id));
    return {id, fields.has_value(), std::move(fields).value_or(FieldMap())};
}

std::vector<DocumentSnapshot> LocalDocumentStore::FindNow(const DocumentQuery& query) const {
    const std::string prefix = KeyOf(query.collection, "");
    std::vector<DocumentSnapshot> found;
    for (const std::string& key : ServiceValues().Keys(prefix)) {
        DocumentSnapshot document = ReadNow(query.collection, key.substr(prefix.size()));
        if (Matches(document, query) && (!query.startAfter || ComesBefore(*query.startAfter, document, query))) {
            found.push_back(std::move(document));
        }
    }
    std::ranges::sort(found, [&](const auto& left, const auto& right) { return ComesBefore(left, right, query); });
    // Cut only after the sort, or the page would hold whichever documents came first by key. A
    // negative limit is taken as zero and gives an empty page.
    if (query.limit && std::ssize(found) > *query.limit) {
        found.resize(std::max(*query.limit, 0));
    }
    return found;
}

void LocalDocumentStore::WriteNow(const std::string& collection, const std::string& id, const FieldMap& fields) {
    SaveServiceRecord(KeyOf(collection, id), fields);
}

} // namespace palq
