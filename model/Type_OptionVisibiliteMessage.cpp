#include "model/Type_OptionVisibiliteMessage.h"

QString LibelleEnsembleOptionVisibiliteMessage(const TypeEnsembleOptionVisibiliteMessage& AEnsemble)
{
    QString texte;
    AEnsemble.PourChaque([&texte](TypeOptionVisibiliteMessage AOption) {
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += LibelleOptionVisibiliteMessage(AOption);
    });
    return texte;
}
