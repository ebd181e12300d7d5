namespace Kel {

KEL_COMPONENT(EquipAccessoriesPanel)

} // namespace Kel
