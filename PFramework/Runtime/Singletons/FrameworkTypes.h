#pragma once
namespace PFramework::Runtime {
// Registers the framework's components and catalogue types under the names data files use.
void RegisterFrameworkTypes();
}
