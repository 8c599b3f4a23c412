#include "grades/cross_reference.h"

#include "grades/grade_texts.h"

namespace keldora {

std::vector<GradeName> CrossReference(const Grade& grade) {
  std::vector<GradeName> names = {{"AISI", DesignationOf(grade), true, ""}};
  names.insert(names.end(), grade.designations.names.begin(), grade.designations.names.end());
  return names;
}

std::string StandardLabel(std::string_view standard) {
  if (standard == "EN") return "EN, W.Nr.";
  if (standard == "common") return "common name";
  return std::string(standard);
}

std::string MatchText(const GradeName& name) { return name.identical ? "identical" : "comparable: " + name.note; }

std::string ComparableNameText(const GradeName& name, const Grade& grade) {
  return StandardLabel(name.standard) + " " + name.name + " is comparable to " + DesignationOf(grade) + ", not identical";
}

}  // namespace keldora
