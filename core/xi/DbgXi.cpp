#include "core/xi/DbgXi.h"

#include "core/serialization/DescripteursChamps.h"

QStringList TDbgXi::TitresColonnes(TCustomXi* ATable)
{
    if (!ATable)
        return {};
    QStringList titres{QStringLiteral("Numero @0 : tkInteger")};
    titres << ATable->GetInfosChamps()->NomsChamps(TypeModeFiltreChamps::mfStd);
    return titres;
}

QList<QStringList> TDbgXi::Lignes(TCustomXi* ATable, const TCardinalDynArray& ANumeros)
{
    QList<QStringList> lignes;
    if (!ATable)
        return lignes;
    const TInfosChamps* infos = ATable->GetInfosChamps();
    for (Cardinal n : ANumeros) {
        QStringList ligne{QString::number(n)};
        try {
            const void* contenu = TCustomXi::ContenuArticle(ATable, n);
            ligne << (contenu ? infos->StrContenuSimple(contenu, TypeModeFiltreChamps::mfStd)
                              : infos->ContenuInexistant(TypeModeFiltreChamps::mfStd));
        } catch (const std::exception&) {
            break;
        }
        lignes.append(ligne);
    }
    return lignes;
}
