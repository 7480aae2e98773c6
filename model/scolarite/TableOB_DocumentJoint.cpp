#include "model/scolarite/TableOB_DocumentJoint.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/scolarite/TableOB_AbsenceEleve.h"
#include "model/scolarite/TableOB_DispenseEleve.h"
#include "model/scolarite/TableOB_RetardEleve.h"
#include "model/scolarite/TableOB_SuiviEtudiant.h"

#include "model/scolarite/NomsFichiersDocuments.h"

Cardinal GenreFichierExterneDocJoint(TypeGenreDocJoint AGenre)
{
    switch (AGenre) {
    case TypeGenreDocJoint::DocJointRessource: return 1;
    case TypeGenreDocJoint::DocJointMatiere: return 22;
    case TypeGenreDocJoint::DocJointAbsence: return 24;
    case TypeGenreDocJoint::DocJointSuiviEtudiant: return 25;
    case TypeGenreDocJoint::DocJointRetard: return 28;
    case TypeGenreDocJoint::DocJointDispense: return 29;
    case TypeGenreDocJoint::DocJointDevoir: return 30;
    case TypeGenreDocJoint::DocJointMemoCours: return 31;
    }
    return 0;
}

TXiClientServeur_* TXiDocumentJoint::TableDuGenre(TypeGenreDocJoint AGenre) const
{
    switch (AGenre) {
    case TypeGenreDocJoint::DocJointRessource: return Ressources();
    case TypeGenreDocJoint::DocJointMatiere: return Matieres();
    case TypeGenreDocJoint::DocJointAbsence: return Absences();
    case TypeGenreDocJoint::DocJointSuiviEtudiant: return Suivis();
    case TypeGenreDocJoint::DocJointRetard: return Retards();
    case TypeGenreDocJoint::DocJointDispense: return Dispenses();
    case TypeGenreDocJoint::DocJointDevoir: return Devoirs();
    case TypeGenreDocJoint::DocJointMemoCours: return Cours();
    }
    return nullptr;
}

bool TXiDocumentJoint::AuMoinsUnDocument(const TCardinalDynArray& AElements, TypeGenreDocJoint AGenre) const
{
    for (const Cardinal element : AElements)
        if (!ListeParGenreEtElement(AGenre, element).isEmpty())
            return true;
    return false;
}

QString TXiDocumentJoint::NomFichier(Cardinal ANumero) const
{
    const TypeDocumentJoint* document = Contenu(ANumero);
    return document ? FichiersExternes()->NomFichier(document->NumeroFichierExterne) : QString();
}

QString TXiDocumentJoint::NomsFichiers(const TCardinalDynArray& ANumeros) const
{
    QStringList noms;
    for (const Cardinal n : ANumeros)
        noms.append(NomFichier(n));
    return JoindreNomsFichiers(noms);
}

QString TXiDocumentJoint::NomFichierSansExtension(Cardinal ANumero) const
{
    return ChangeFileExt(NomFichier(ANumero), QString());
}

QString TXiDocumentJoint::ExtensionFichier(Cardinal ANumero) const
{
    return ExtractFileExt(NomFichier(ANumero));
}

Int64 TXiDocumentJoint::TailleFichier(Cardinal ANumero) const
{
    return FichiersExternes()->GetTaille(Lire(ANumero).NumeroFichierExterne);
}

QString TXiDocumentJoint::CheminRelatif(Cardinal AElement, TypeGenreDocJoint AGenre, const QString& ANomFichier) const
{
    TXiClientServeur_* table = TableDuGenre(AGenre);
    if (!table || !table->ArticleDe(AElement))
        throw EExceptionArticleInexistant(table ? static_cast<const TCustomXi*>(table) : this, AElement);
    VerifierNomFichierSimple(ANomFichier);
    return QString::number(table->GetIdent(AElement)) + u'\\' + ANomFichier;
}

bool TXiDocumentJoint::FichierExiste(Cardinal AElement, TypeGenreDocJoint AGenre, const QString& ANomFichier) const
{
    if (!EstNomFichierSimple(ANomFichier)) {
        // The element must exist all the same.
        TXiClientServeur_* table = TableDuGenre(AGenre);
        if (!table || !table->ArticleDe(AElement))
            throw EExceptionArticleInexistant(table ? static_cast<const TCustomXi*>(table) : this, AElement);
        return false;
    }
    return FichiersExternes()->Existe(GenreFichierExterneDocJoint(AGenre), CheminRelatif(AElement, AGenre, ANomFichier));
}
