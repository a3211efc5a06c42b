/*
 * Turns template JSON into a detached object tree, writes live trees back to the same format, and
 * places finished copies in a scene. Building takes two passes: the first creates the objects and
 * components and queues their field data, and the second reads those fields once the whole tree
 * exists, so a reference may name an object that comes later in the file. A live object is copied
 * by writing it to JSON and building from that. Placement comes last, so a build that throws has
 * attached nothing to the scene.
 */
#include "Engine/Assets/Instantiate.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace {

// Child steps and template steps count together: depths 0 to 32 pass and 33 fails.
constexpr int kMaxNesting = 32;
// Objects one instantiation may build. The largest shipped level builds a few
// thousand; templates that instance each other several times over would
// otherwise multiply past any memory.
constexpr int kMaxObjects = 100000;

// Paths are relative to one root; "#index:generation" names any live object.
class TreeResolver final : public IReferenceResolver {
 public:
  explicit TreeResolver(GameObject* root) : root_(root) {}

  // "Arm/Hand:Light" splits into the object path "Arm/Hand" and the component "Light". An empty
  // path or "." means the root, so ":Light" is a component on the root itself. Without a component
  // name the result is the object, and with one it is the first component of that type.
  Object* ResolvePath(std::string_view path, std::string& error) override {
    if (!path.empty() && path[0] == '#') return ResolveId(path, error);
    std::string_view objectPath = path, componentName;
    if (size_t colon = path.find(':'); colon != std::string_view::npos) {
      objectPath = path.substr(0, colon);
      componentName = path.substr(colon + 1);
    }
    GameObject* go = root_;
    if (!objectPath.empty() && objectPath != ".") {
      Transform* t = root_->transform()->Find(objectPath);
      if (!t) {
        error = "no object at path '" + std::string(objectPath) + "'";
        return nullptr;
      }
      go = t->gameObject();
    }
    if (componentName.empty()) return go;
    for (const auto& c : go->components())
      if (c->TypeName() == componentName) return c.get();
    error = "no component '" + std::string(componentName) + "' on '" + std::string(objectPath) + "'";
    return nullptr;
  }

  // The inverse of ResolvePath. An object outside the tree has no relative path, so it is written
  // by id and still resolves to the same live object when the text is read back.
  std::string PathOf(const Object* object) override {
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    const Component* component = dynamic_cast<const Component*>(object);
    if (component) go = component->gameObject();
    if (!go || !IsInside(go)) return "#" + std::to_string(object->id().index) + ":" + std::to_string(object->id().generation);
    std::string path;
    // Names are put in front while climbing, and the root's own name is left out: Hand under Arm
    // gives "Arm/Hand", the root gives "". The loop ends only because IsInside has shown that
    // root_ is an ancestor.
    for (const GameObject* g = go; g != root_; g = g->parent()) path = g->name() + (path.empty() ? "" : "/") + path;
    if (component) path += ":" + component->TypeName();
    return path;
  }

 private:
  bool IsInside(const GameObject* go) const {
    for (const GameObject* g = go; g; g = g->parent())
      if (g == root_) return true;
    return false;
  }
  static Object* ResolveId(std::string_view path, std::string& error) {
    ObjectId id;
    size_t colon = path.find(':');
    // For "#12:3" the index is 12 and the generation 3. Text that does not parse gets the same
    // error as an id whose object is gone.
    bool ok = colon != std::string_view::npos &&
              std::from_chars(path.data() + 1, path.data() + colon, id.index).ec == std::errc{} &&
              std::from_chars(path.data() + colon + 1, path.data() + path.size(), id.generation).ec == std::errc{};
    Object* o = ok ? Object::Resolve(id) : nullptr;
    if (!o) error = "reference '" + std::string(path) + "' names no live object";
    return o;
  }
  GameObject* root_;
};

// Field data waiting for the second pass. The JSON is borrowed, so the node given to BuildTree and
// the nested templates must outlive ReadFields. Path references in that JSON are resolved from
// refRoot.
struct PendingFields {
  Component* component;
  const Json* json;
  GameObject* refRoot;
  std::string where;
};

// Serves a single tree: neither the queue nor the object count is reset after BuildRoot.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string file) : file_(std::move(file)) {}

  std::unique_ptr<GameObject> BuildRoot(const Json& node) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached();
    Fill(root.get(), node, root.get(), "", 0);
    ReadFields();
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    // The root has an empty path, so a place on it starts with ":" or " " and gets "<root>" in
    // front: ":Light" becomes "<root>:Light".
    bool atRoot = where.empty() || where[0] == ':' || where[0] == ' ';
    throw LoadError(file_ + ": " + (atRoot ? "<root>" + where : where) + ": " + what);
  }

  // Applies one node to an existing object. The template it names is applied to that same object
  // first, so the node's own keys then overwrite the template's values and its components and
  // children add to the template's. path only serves error messages; refRoot is what references
  // are resolved from.
  void Fill(GameObject* go, const Json& node, GameObject* refRoot, const std::string& path, int depth) {
    if (!node.is_object()) Fail(path, "an object must be a JSON object");
    if (depth > kMaxNesting) Fail(path, "templates nest too deeply (a template that contains itself?)");
    // A node that names a template runs Fill twice on one object and so counts as two.
    if (++objects_ > kMaxObjects)
      Fail(path, "builds more than " + std::to_string(kMaxObjects) + " objects (templates that instance each other many times over?)");
    static const char* kKeys[] = {"name",       "tag",      "layer",    "active",   "position", "rotation",
                                  "scale",      "components", "children", "template", "overrides"};
    for (auto it = node.begin(); it != node.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys) known = known || it.key() == k;
      if (!known) Fail(path, "unknown key '" + it.key() + "'");
    }
    GameObject* ownRoot = refRoot;
    if (auto t = node.find("template"); t != node.end()) {
      if (!t->is_string()) Fail(path, "'template' must name a template");
      std::string error;
      Asset* a = AssetDatabase::Find(t->get<std::string>(), error);
      auto* nested = dynamic_cast<Template*>(a);
      // Find's own message goes first, since a failed lookup makes the cast null too.
      if (!a) Fail(path, error);
      if (!nested) Fail(path, "'" + t->get<std::string>() + "' is not a template");
      Fill(go, nested->root(), go, path, depth + 1);  // its references are relative to itself
    }
    try {
      if (auto v = node.find("name"); v != node.end()) go->set_name(v->get<std::string>());
      if (auto v = node.find("tag"); v != node.end()) go->set_tag(v->get<std::string>());
      if (auto v = node.find("layer"); v != node.end()) {
        // A whole number first: converting a huge or fractional number to int is not defined.
        const int64_t layer = v->is_number_integer() ? v->get<int64_t>() : -1;
        if (layer < 0 || layer > 31) Fail(path, "layer must be 0 to 31");
        go->set_layer(static_cast<int>(layer));
      }
      FieldVisitor transformFields = FieldVisitor::Reading(node);
      // Starting from the current values lets a node that leaves out a key keep what its template
      // set.
      Vector3 position = go->transform()->localPosition();
      Quaternion rotation = go->transform()->localRotation();
      Vector3 scale = go->transform()->localScale();
      transformFields("position", position);
      transformFields("rotation", rotation);
      transformFields("scale", scale);
      go->transform()->set_localPosition(position);
      go->transform()->set_localRotation(rotation);
      go->transform()->set_localScale(scale);
      if (auto v = node.find("active"); v != node.end()) go->SetActive(v->get<bool>());
    } catch (const LoadError& e) {
      // Fail has already put the file name in front, as for a bad layer, so such an error passes
      // unchanged; others still need the file and path added.
      if (std::string_view(e.what()).find(file_) == 0) throw;
      Fail(path, e.what());
    } catch (const Json::exception& e) {
      Fail(path, e.what());
    }

    if (auto list = node.find("components"); list != node.end()) {
      if (!list->is_array()) Fail(path, "'components' must be a list");
      for (const Json& c : *list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          Fail(path, "a component needs a \"type\"");
        std::string type = c["type"].get<std::string>();
        std::unique_ptr<Component> component = TypeRegistry::CreateAs<Component>(type);
        if (!component) Fail(path, "unknown component type '" + type + "'");
        if (auto e = c.find("enabled"); e != c.end()) {
          if (!e->is_boolean()) Fail(path + ":" + type, "'enabled' must be true or false");
          // Only a Behaviour can be switched off; on other components the key is checked but has
          // no effect.
          if (auto* b = dynamic_cast<Behaviour*>(component.get())) b->set_enabled(e->get<bool>());
        }
        Component* added = go->AddComponent(std::move(component));
        // The fields wait, because a reference in them may name a sibling or child that is not
        // built yet.
        pending_.push_back({added, &c, ownRoot, path + ":" + type});
      }
    }
    if (auto list = node.find("children"); list != node.end()) {
      if (!list->is_array()) Fail(path, "'children' must be a list");
      for (const Json& child : *list) {
        // A malformed child gets the default name just for its path; Fill then rejects it.
        std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                    ? child["name"].get<std::string>()
                                    : "GameObject";
        std::string childPath = path.empty() ? childName : path + "/" + childName;
        GameObject* c = GameObject::Attach(GameObject::CreateDetached(childName), go->transform());
        Fill(c, child, ownRoot, childPath, depth + 1);
      }
    }
    if (auto overrides = node.find("overrides"); overrides != node.end()) {
      if (!overrides->is_object()) Fail(path, "'overrides' must map \"path:Type\" to fields");
      // Keys are relative to this object, while references inside the values are resolved from the
      // enclosing tree through ownRoot. This step follows the template and the children, so a key
      // can reach either.
      TreeResolver resolver(go);
      for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        std::string error;
        auto* target = dynamic_cast<Component*>(resolver.ResolvePath(it.key(), error));
        // A key without a type, such as "Arm", finds an object but no component and leaves the
        // error empty.
        if (!target) Fail(path, "override '" + it.key() + "': " + (error.empty() ? "not a component" : error));
        // Queued after the template's own fields and therefore read after them: with a speed of 2
        // in the template and 5 here, the component reads 2 and then 5.
        pending_.push_back({target, &it.value(), ownRoot, path + " override " + it.key()});
      }
    }
  }

  void ReadFields() {
    for (const PendingFields& p : pending_) {
      TreeResolver resolver(p.refRoot);
      try {
        FieldVisitor v = FieldVisitor::Reading(*p.json, FieldContext{&resolver, &AssetDatabase::resolver()});
        p.component->Fields(v);
        // Has to follow Fields, which is what asks for the known keys. Fill has already dealt with
        // the two listed here.
        v.RejectUnknown({"type", "enabled"});
      } catch (const LoadError& e) {
        Fail(p.where, e.what());
      }
    }
  }

  std::string file_;
  std::vector<PendingFields> pending_;
  int objects_ = 0;  // built so far, nested templates included
};

// Values equal to those of a fresh object, such as layer 0, are left out. Nested templates come
// out flattened into plain objects, and one resolver serves the whole recursion so that paths stay
// relative to the top of the copy.
Json WriteNode(const GameObject& go, TreeResolver& resolver) {
  Json node = Json::object();
  node["name"] = go.name();
  if (go.tag() != "Untagged") node["tag"] = go.tag();
  if (go.layer() != 0) node["layer"] = go.layer();
  if (!go.activeSelf()) node["active"] = false;
  Json& transform = node;
  FieldVisitor t = FieldVisitor::Writing(transform);
  Vector3 p = go.transform()->localPosition(), s = go.transform()->localScale();
  Quaternion r = go.transform()->localRotation();
  t("position", p);
  t("rotation", r);
  t("scale", s);
  Json components = Json::array();
  for (const auto& c : go.components()) {
    // The placement already stands in the node's own keys, and a new object comes with its
    // Transform.
    if (dynamic_cast<const Transform*>(c.get())) continue;
    Json entry = Json::object();
    entry["type"] = c->TypeName();
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) entry["enabled"] = false;
    FieldVisitor v = FieldVisitor::Writing(entry, FieldContext{&resolver, &AssetDatabase::resolver()});
    c->Fields(v);
    components.push_back(std::move(entry));
  }
  if (!components.empty()) node["components"] = std::move(components);
  if (!go.children().empty()) {
    Json children = Json::array();
    for (const auto& child : go.children()) children.push_back(WriteNode(*child, resolver));
    node["children"] = std::move(children);
  }
  return node;
}

// position and rotation are given together or both null; with null the root keeps its own local
// placement.
GameObject* Place(std::unique_ptr<GameObject> root, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (position) {
    // World placement: attach first so the parent's transform applies.
    GameObject* go = root.get();
    Transform* t = go->transform();
    if (parent) {
      // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0,
      // 0). The pose is set before Attach, so the object joins already in place.
      Vector3 local = parent->InverseTransformPoint(*position);
      Quaternion localRot = Quaternion::Inverse(parent->rotation()) * *rotation;
      t->set_localPosition(local);
      t->set_localRotation(localRot);
    } else {
      t->set_localPosition(*position);
      t->set_localRotation(*rotation);
    }
  }
  return GameObject::Attach(std::move(root), parent);
}

}  // namespace

std::unique_ptr<GameObject> BuildTree(const Json& node, const std::string& where) {
  return TreeBuilder(where).BuildRoot(node);
}

Json WriteTree(const GameObject& root) {
  // The cast is needed because the resolver hands out mutable objects when it resolves paths.
  TreeResolver resolver(const_cast<GameObject*>(&root));
  return WriteNode(root, resolver);
}

GameObject* Instantiate(const Template& source, Transform* parent) {
  return Place(BuildTree(source.root(), source.file()), parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
  return Place(BuildTree(source.root(), source.file()), parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  Json tree = WriteTree(source);
  std::unique_ptr<GameObject> copy = BuildTree(tree, "copy of " + source.name());
  // Renaming is harmless to references, as paths never contain the root's name.
  copy->set_name(source.name() + "(Clone)");
  return Place(std::move(copy), parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent) {
  Json tree = WriteTree(source);
  std::unique_ptr<GameObject> copy = BuildTree(tree, "copy of " + source.name());
  copy->set_name(source.name() + "(Clone)");
  return Place(std::move(copy), parent, &position, &rotation);
}

}  // namespace Engine
