#pragma once
// The rights of an authorisation profile per way of connecting, and the
// conversions of the forms that older bases store: fields they lack take the
// value the older version behaved by, the others keep theirs.

#include "model/Type_AutorisationModeProfesseur.decl.h"

using TypeModeAutorisationProfesseur = TTableauEnum<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur>;
using TypeModeAutorisationProfesseur_Avant15_0_0 =
    TTableauEnum<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant15_0_0>;
using TypeModeAutorisationProfesseur_Avant14_0_0 =
    TTableauEnum<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant14_0_0>;
using TypeModeAutorisationProfesseur_Avant13_0_0 =
    TTableauEnum<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant13_0_0>;
using TypeModeAutorisationProfesseur_Avant12_0_1 =
    TTableauEnum<TypeModeConnectionProfesseur, TypeRubriqueAutorisationProfesseur_Avant12_0_1>;

TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant15_0_0& A);
TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant15_0_0& A);
TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant14_0_0& A);
TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant14_0_0& A);
TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant13_0_0& A);
TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant13_0_0& A);
TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant12_0_1& A);
TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant12_0_1& A);
