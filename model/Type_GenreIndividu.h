#pragma once
// The kind of person a message goes to: its texts, the recipient-kind number
// the SMS sending passes on, and the prefix of copied templates.

#include "model/Type_GenreIndividu.decl.h"

namespace RS_Type_GenreIndividu {
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielEnseignant, "Enseignants")
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielEtudiant, "Étudiants")
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielParent, "Parents")
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielPersonnel, "Personnel")
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielResponsableEntreprise, "Responsables d'entreprise")
CV_RESOURCESTRING(Type_GenreIndividu, SPlurielMaitreDeStage, "Maîtres de stage")
} // namespace RS_Type_GenreIndividu

// Empty outside the enumeration.
QString LibellePlurielGenreIndividu(TypeGenreIndividu AGenre);
// 100 to 106; 0 outside the enumeration.
Integer CodeGenreIndividu(TypeGenreIndividu AGenre);
// "ENS_", "ETU_"...: the prefix followed by "_"; empty outside.
QString PrefixeGenreIndividu(TypeGenreIndividu AGenre);
