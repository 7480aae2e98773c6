#include "model/nettables/NetTableOB_NoteDEleve.h"

void TNetNoteDEleveAvant13::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetNoteDEleveAvant13& ANet, TypeNoteDEleve& AArticle, bool)
{
    AArticle.Note = NoteV1EnNote(ANet.Note);
}
