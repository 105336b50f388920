// Field tables of the configuration records and the checked reading of them.
#include "game/model/JsonDataClass.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace zc {

namespace {

// Turns parsed JSON into configuration records by walking tables that pair a member's JSON name
// with a pointer to the C++ member it fills. ReadRecord walks such a table and hands each value to
// ReadMember, which checks its JSON type before storing it. The first mismatch travels back up as
// a Problem, and the array or single-record reader turns it into text that says where it happened.
// The public readers fill a local copy first, so the caller's data changes only when the whole
// input has passed.
template <class T> struct Field {
    const char* name;
    std::variant<float T::*, int T::*, std::string T::*> member;
    bool required = true;
};

// What is wrong with a record: the member's name (empty for the record itself) and the fault.
struct Problem {
    std::string member;
    std::string fault;

    /// "member 'Hp' of element 2 must be a number"; element is empty for a file's single record.
    std::string Message(const std::string& element) const {
        std::string subject = element;
        if (!member.empty()) subject = "member '" + member + "'" + (element.empty() ? "" : " of " + element);
        // With neither a member nor an element to name, as when the single monster record is not
        // an object, the text is the fault alone: "must be an object".
        return subject.empty() ? fault : subject + " " + fault;
    }
};

// The type of the member pointer decides which JSON type is demanded. The check comes before the
// conversion, so a mismatch is returned as a Problem and leaves the member as it was, where get
// would throw for a text.
template <class T>
std::optional<Problem> ReadMember(const nlohmann::json& value, const Field<T>& field, T& out) {
    if (auto real = std::get_if<float T::*>(&field.member)) {
        if (!value.is_number()) return Problem{field.name, "must be a number"};
        out.*(*real) = value.get<float>();
    } else if (auto whole = std::get_if<int T::*>(&field.member)) {
        // The JSON library keeps 3 and 3.0 as different number types, so a Count of 3 passes here
        // and 3.0 is refused. A float member accepts both.
        if (!value.is_number_integer()) return Problem{field.name, "must be a whole number"};
        out.*(*whole) = value.get<int>();
    } else {
        if (!value.is_string()) return Problem{field.name, "must be a text"};
        out.*std::get<std::string T::*>(field.member) = value.get<std::string>();
    }
    return std::nullopt;
}

// Stops at the first problem, by which time earlier fields are already stored, so out may be half
// filled on failure and callers should pass a scratch record. JSON members that the table doesn't
// list are ignored.
template <class T, size_t N>
std::optional<Problem> ReadRecord(const nlohmann::json& json, const Field<T> (&fields)[N], T& out) {
    if (!json.is_object()) return Problem{"", "must be an object"};
    for (const Field<T>& field : fields) {
        auto it = json.find(field.name);
        if (it == json.end()) {
            if (field.required) return Problem{field.name, "is missing"};
            // The member keeps the value out came with, which for the records read here is the
            // default from the struct.
            continue;
        }
        if (auto problem = ReadMember(*it, field, out)) return problem;
    }
    return std::nullopt;
}

// Reads an array of records; a problem names the element ("member 'Hp' of element 2 ...").
template <class T, class ReadOne>
std::optional<std::string> ReadArray(const nlohmann::json& json, std::vector<T>& out, ReadOne readOne) {
    if (!json.is_array()) return "must be an array";
    if (json.empty()) return "must hold at least one element";
    // Rows are built aside and moved to out only after the last one passes. With a bad third row,
    // the caller's vector still holds what it held before.
    std::vector<T> rows(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        if (auto problem = readOne(json[i], rows[i])) return problem->Message(StrFormat("element %zu", i));
    }
    out = std::move(rows);
    return std::nullopt;
}

// A trailing false marks a member that may be absent; one that is present must still have the
// right type.
constexpr Field<HeroProperty> HeroFields[] = {
    {"name", &HeroProperty::name},
    {"exp", &HeroProperty::exp},
    {"Hp", &HeroProperty::Hp},
    {"HpIncrease", &HeroProperty::HpIncrease},
    {"Damage", &HeroProperty::Damage},
    {"DamageIncrease", &HeroProperty::DamageIncrease},
    {"AtkSpeed", &HeroProperty::AtkSpeed, false},
    {"HpBonus", &HeroProperty::HpBonus, false},
    {"DamageBonus", &HeroProperty::DamageBonus, false},
    {"AtkSpeedBonus", &HeroProperty::AtkSpeedBonus, false},
    {"CrtChance", &HeroProperty::CrtChance},
    {"CrtDamageBonus", &HeroProperty::CrtDamageBonus},
    {"AddDamageBonus", &HeroProperty::AddDamageBonus, false},
    {"UnlockNeedCoin", &HeroProperty::UnlockNeedCoin},
};

constexpr Field<MonsterProperty> MonsterFields[] = {
    {"Hp", &MonsterProperty::Hp},
    {"HpIncrease", &MonsterProperty::HpIncrease},
    {"HpIncreaseBoss", &MonsterProperty::HpIncreaseBoss},
    {"Damage", &MonsterProperty::Damage},
    {"DamageIncrease", &MonsterProperty::DamageIncrease},
    {"DamageIncreaseBoss", &MonsterProperty::DamageIncreaseBoss},
    {"AtkSpeed", &MonsterProperty::AtkSpeed, false},
    {"MoveSpeed", &MonsterProperty::MoveSpeed, false},
    {"Count", &MonsterProperty::Count},
    {"CountIncrease", &MonsterProperty::CountIncrease},
};

constexpr Field<Lang> LangFields[] = {{"id", &Lang::id}};
constexpr Field<LangC> LangCFields[] = {{"China", &LangC::China}, {"Engle", &LangC::Engle}};

// Read by hand because a Field can point only to a float, int or string, and langC is an object of
// its own.
std::optional<Problem> ReadLang(const nlohmann::json& json, Lang& out) {
    if (auto problem = ReadRecord(json, LangFields, out)) return problem;
    auto it = json.find("langC");
    if (it == json.end()) return Problem{"langC", "is missing"};
    if (auto problem = ReadRecord(*it, LangCFields, out.langC)) {
        // Prefixes the path so the message points inside the nested object: a bad China in row 4
        // gives "member 'langC.China' of element 4 must be a text".
        problem->member = problem->member.empty() ? "langC" : "langC." + problem->member;
        return problem;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadHeroProperties(const nlohmann::json& json, std::vector<HeroProperty>& out) {
    return ReadArray(json, out, [](const nlohmann::json& row, HeroProperty& hero) {
        return ReadRecord(row, HeroFields, hero);
    });
}

std::optional<std::string> ReadMonsterProperty(const nlohmann::json& json, MonsterProperty& out) {
    // Scratch record: out is assigned only once every field has been read.
    MonsterProperty record;
    if (auto problem = ReadRecord(json, MonsterFields, record)) return problem->Message("");
    out = record;
    return std::nullopt;
}

std::optional<std::string> ReadLangs(const nlohmann::json& json, std::vector<Lang>& out) {
    return ReadArray(json, out, ReadLang);
}

} // namespace zc
