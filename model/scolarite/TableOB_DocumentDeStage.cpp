#include "model/scolarite/TableOB_DocumentDeStage.h"

#include "model/TableCP_FichierExterne.h"
#include "model/scolarite/NomsFichiersDocuments.h"
#include "model/scolarite/TableOB_OffreDeStage.h"
#include "model/scolarite/TableOB_Stage.h"

TCardinalDynArray TXiDocumentDeStage::ListeDuStage(Cardinal AStage) const
{
    const Cardinal offre = Stages()->GetNumeroOffreDeStage(AStage);
    TCardinalDynArray documents = ListeParReference(AStage, TypeTableReference::TR_Stage);
    if (offre == 0)
        return documents;
    documents.append(ListeDeLOffre(offre));
    TCardinalDynArray existants;
    for (const Cardinal n : documents)
        if (ArticleExiste(n))
            existants.append(n);
    return IndexReference()->TrierNumeros(existants);
}

QString TXiDocumentDeStage::NomFichier(Cardinal ANumero) const
{
    const TypeDocumentDeStage* document = Contenu(ANumero);
    return document ? FichiersExternes()->NomFichier(document->NumeroFichierExterne) : QString();
}

QString TXiDocumentDeStage::NomSansExtension(Cardinal ANumero) const
{
    return ChangeFileExt(NomFichier(ANumero), QString());
}

QString TXiDocumentDeStage::NomsFichiers(const TCardinalDynArray& ANumeros) const
{
    QStringList noms;
    for (const Cardinal n : ANumeros)
        noms.append(NomFichier(n));
    return JoindreNomsFichiers(noms);
}

Int64 TXiDocumentDeStage::TailleFichier(Cardinal ANumero) const
{
    const TypeDocumentDeStage* document = Contenu(ANumero);
    return document ? FichiersExternes()->GetTaille(document->NumeroFichierExterne) : 0;
}

QString TXiDocumentDeStage::ExtensionSurClient(Cardinal ANumero) const
{
    return ExtractFileExt(CheminSurClient(ANumero));
}

QString TXiDocumentDeStage::CheminRelatif(Cardinal AReference, TypeTableReference AGenre, const QString& ANomFichier) const
{
    if (!EstNomFichierSimple(ANomFichier))
        return {};
    switch (AGenre) {
    case TypeTableReference::TR_OffreDeStage:
        if (OffresDeStage()->ArticleExiste(AReference))
            return QStringLiteral("OffStage\\") + QString::number(OffresDeStage()->GetIdent(AReference)) + u'\\' + ANomFichier;
        break;
    case TypeTableReference::TR_Stage:
        if (Stages()->ArticleExiste(AReference))
            return QString::number(Stages()->GetIdent(AReference)) + u'\\' + ANomFichier;
        break;
    default:
        break;
    }
    return {};
}

bool TXiDocumentDeStage::FichierExistePourStage(Cardinal AStage, const QString& ANomFichier) const
{
    const QString chemin = CheminRelatif(AStage, TypeTableReference::TR_Stage, ANomFichier);
    return !chemin.isEmpty() && FichiersExternes()->Existe(CGenreFichierExterneDocumentDeStage, chemin);
}
