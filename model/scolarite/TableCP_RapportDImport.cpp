#include "model/scolarite/TableCP_RapportDImport.h"

#include "model/TableCP_FichierExterne.h"

QString TXiRapportDImport::NomArchive(Byte AGenre, bool AAuto, const QString& ALibelle)
{
    QString genre;
    switch (AGenre) {
    case 0:
    case 1: genre = QStringLiteral("ASCII"); break;
    case 2: genre = QStringLiteral("LDAP"); break;
    case 3: genre = QStringLiteral("SQL"); break;
    default: genre = NomValeur(static_cast<TypeSourceImport>(AGenre)); break;
    }
    return (AAuto ? QStringLiteral("A") : QStringLiteral("M")) + genre + ALibelle;
}

bool TXiRapportDImport::FichierPresent(Cardinal ANumero) const
{
    const TypeRapportDImport* rapport = Contenu(ANumero);
    if (!rapport)
        return false;
    const QString nom = FichiersExternes()->NomFichier(rapport->NumeroFichierExterne);
    return !nom.isEmpty() && FichiersExternes()->Existe(CGenreFichierExterneRapportDImport, nom);
}
